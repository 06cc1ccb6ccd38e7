#pragma once

#include "engine/scene/timeline.hpp"
#include "gameplay/enemies/par_enemy.hpp"

namespace quorvash {

/// Strides round the level's path, over the walls, and drops explosive zombies as she goes.
class MotherZombie final : public ParEnemy {
public:
    void on_create() override;
    void on_destroy() override;
    void begin_step() override;
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;

private:
    Timeline babyzombie_spawn{{6, 21, 36, 51}, 60};
    int babies_spawned = 0;
    float travelled = 0;

    /// Her pictures face up.
    float drawn_angle() const { return direction - 90; }

    void start_near_a_player();
    void stride(float length);
    void release_babies();
};

}  // namespace quorvash
