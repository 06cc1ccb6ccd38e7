#pragma once

#include "world/level_object.hpp"

namespace quorvash {

/// A wooden crate: a wall until it has been shot to pieces.
class Crate final : public ParSolid {
public:
    void on_create() override;
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;

    /// One frame of an attack's touch.
    void wear();

private:
    static constexpr int full_hp = 5;

    int hp = full_hp;
};

/// What is left of one.
class CrateBroken final : public LevelObject {
public:
    void on_create() override;
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;

private:
    Mat4 my_matrix{1};
};

}  // namespace quorvash
