#pragma once

#include "gameplay/play_object.hpp"

namespace quorvash {

class ParEnemy;

/// Also the frame of a turret's two pictures.
enum class TurretKind { rifle = 0, slowing = 1 };

/// A placed turret. A player who stands on it can pick it up again.
class ParTurret : public PlayObject, public OpensDoors {
public:
    void on_create() override;
    void collide() override;
    void draw(Canvas& canvas) const override;

    void pick_up();

protected:
    explicit ParTurret(TurretKind kind) : kind{kind} {}

    bool sees(const ParEnemy& enemy) const;

private:
    TurretKind kind;

    bool asked_for_by(const Player& toucher) const;
};

}  // namespace quorvash
