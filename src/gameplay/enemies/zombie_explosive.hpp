#pragma once

#include "gameplay/enemies/par_zombie.hpp"

namespace quorvash {

/// Its belly is wider than the box that has to pass through doors, so shots are caught by this.
class ZombieExplosiveHitBox final : public Object {
public:
    explicit ZombieExplosiveHitBox(ParEnemy& master);

    ParEnemy& master;
};

/// Bursts beside its target, or wherever it is killed.
class ZombieExplosive final : public ParZombie {
public:
    ZombieExplosive();

    void on_create() override;
    void on_destroy() override { hit_box->destroy(); }
    void begin_step() override;
    void touch(Player& victim) override { ParEnemy::touch(victim); }  // NOLINT(bugprone-parent-virtual-call): no bite.
    bool has_hit_box() const override { return true; }

private:
    Handle<ZombieExplosiveHitBox> hit_box;

    double spawned_hp() const override { return 50; }
    bool rises_from_portal() const override;
    bool yields_to(const ParZombie& other) const override { return dynamic_cast<const ZombieExplosive*>(&other); }
    void act() override {}
    void look_at_target() override;
};

}  // namespace quorvash
