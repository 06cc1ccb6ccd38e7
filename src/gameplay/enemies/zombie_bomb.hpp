#pragma once

#include "gameplay/enemies/par_enemy.hpp"

namespace quorvash {

/// A cocoon. It shakes when a player comes near, and bursts when he comes nearer.
class ZombieBomb final : public ParEnemy {
public:
    void on_create() override;
    void begin_step() override;
    void end_step() override;
    void draw(Canvas& canvas) const override;

private:
    bool shake = false;
};

}  // namespace quorvash
