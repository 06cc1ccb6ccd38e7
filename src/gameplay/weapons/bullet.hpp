#pragma once

#include "gameplay/weapons/par_player_attacks.hpp"
#include "gameplay/weapons/weapon.hpp"

namespace quorvash {

/// A gun's bullet or pellet. Its shape is longer than a frame's flight, so it cannot pass through anything unseen.
class Bullet : public ParPlayerAttacks {
public:
    explicit Bullet(Weapon fired_by) : fired_by{fired_by} {}

    const Weapon fired_by;  ///< None for a turret.

    void aim(float heading);

    void on_create() override;
    void end_step() override;
    void draw(Canvas& canvas) const override;

private:
    bool stopped_by(const ParSolid& solid) const;
    void hit_scenery() override;
    void hit(ParEnemy& enemy) override;
};

class TurretBullet final : public Bullet {
public:
    TurretBullet() : Bullet{Weapon::none} {}

    void on_create() override;
};

}  // namespace quorvash
