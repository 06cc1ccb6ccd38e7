#pragma once

#include "gameplay/turrets/par_turret.hpp"

namespace quorvash {

/// Shoots the first enemy in clear sight, at any distance.
class TurretAk final : public ParTurret {
public:
    TurretAk() : ParTurret{TurretKind::rifle} {}

    void on_create() override;
    void end_step() override;

private:
    Timer reload{*this, &TurretAk::on_reloaded, Timer::Clock::play};
    bool can_fire = false;

    void on_reloaded();
    const ParEnemy* first_enemy_in_sight() const;
};

}  // namespace quorvash
