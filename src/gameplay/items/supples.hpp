#pragma once

#include "gameplay/play_object.hpp"

namespace quorvash {

/// The supply crate of Defence. Every hazard that touches it wears it down, and the level is lost with it.
class Supples final : public PlayObject {
public:
    static constexpr double full_hp = 100;

    double hp = full_hp;

    void on_create() override;
    void begin_step() override;
    void collide() override;
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;

private:
    int damaged = 0;  ///< Frames for which the last hit still counts as the same assault.
    double hp_at_last_sound = hp;

    void take_hit();
};

}  // namespace quorvash
