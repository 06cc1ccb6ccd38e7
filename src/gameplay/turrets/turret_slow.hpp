#pragma once

#include "gameplay/turrets/par_turret.hpp"

namespace quorvash {

/// Keeps a stream of rays on every enemy near it.
class TurretSlow final : public ParTurret {
public:
    TurretSlow() : ParTurret{TurretKind::slowing} {}

    void end_step() override;
};

/// Slows the first enemy that it meets, for a moment.
class SlowingRay final : public PlayObject {
public:
    explicit SlowingRay(float heading) { direction = heading; }

    void on_create() override;
    void collide() override;
    void draw(Canvas& canvas) const override;

private:
    Timer life{*this, [this] { destroy(); }, Timer::Clock::play};
};

}  // namespace quorvash
