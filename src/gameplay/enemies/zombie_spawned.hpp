#pragma once

#include "gameplay/enemies/par_zombie.hpp"

namespace quorvash {

/// The ground opening under a new zombie. It holds the zombie, writhing, until its animation has run.
class ZombieSpawned final : public PlayObject {
public:
    explicit ZombieSpawned(ParZombie& master) : master{master} {}

    void on_create() override;
    void on_animation_end() override;
    void step() override;
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;

private:
    Handle<ParZombie> master;
};

}  // namespace quorvash
