#pragma once

#include "gameplay/weapons/par_player_attacks.hpp"

namespace quorvash {

/// The saw's spinning disc, held out in front of its player.
class Blade final : public ParPlayerAttacks {
public:
    explicit Blade(const Player& holder) : holder{holder} {}

    void on_create() override;
    void on_destroy() override;
    void end_step() override;
    void draw(Canvas& canvas) const override;

private:
    const Player& holder;
    float spin = 0;
    int quiet_cuts_left = 0;

    void follow_holder();
    Vec2 in_front_of_holder(float aim) const;
    void hit_scenery() override;
    void hit(ParEnemy& enemy) override;
};

}  // namespace quorvash
