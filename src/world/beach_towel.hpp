#pragma once

#include <array>

#include "world/piece.hpp"

namespace quorvash {

/// Each towel has one of two patterns, by the toss of a coin.
class BeachTowel final : public Piece<LevelObject> {
public:
    static constexpr Vec2 spread_out{28, 50};

    BeachTowel() : Piece{spread_out} {}

    void on_create() override;
    void draw(Canvas& canvas) const override;

private:
    std::array<Model, 2> merged;
};

}  // namespace quorvash
