#pragma once

#include "gameplay/hud/touch_buttons.hpp"
#include "gameplay/turrets/par_turret.hpp"
#include "gameplay/weapons/weapon.hpp"

namespace quorvash {

/// The level's state and rules, and the display that shows them. Its rules run on through a pause.
class Hud final : public PlayObject {
public:
    static constexpr int most_turrets = 4;
    static constexpr double full_bar = 100;
    static constexpr double low_health = 20;

    float zombie_speed = 1;
    int turret = 1;                                     ///< Turrets unlocked.
    int skulls = 0;                                     ///< Power-ups taken.
    std::array<Handle<ParTurret>, 2> turret_underfoot;  ///< For each player, in this frame.
    TouchButtons touch_buttons;

    /// A mission's enemies at its start.
    int enemy_count() const { return enemies_at_start; }
    bool turret_to_place() const { return turret > scene().count<ParTurret>(); }
    bool more_zombies_due() const;
    /// 0 while there is none.
    int intermission_frames_left() const { return intermission.frames_left(); }
    /// The size of the pulsing warning.
    float message_scale() const { return pulse; }

    double bar(Weapon weapon) const { return bars[row_of(weapon)]; }
    /// One hit with the weapon.
    void charge_bar(Weapon weapon);
    void fill_bar(Weapon weapon);

    /// After every kill.
    void trigger_wave_end();

    void on_create() override;
    void begin_step() override;
    void step() override;
    void end_step() override;
    void draw_screen(Canvas& canvas) const override;

private:
    Timer intermission{*this, [this] { state().level.wave_started = true; }};
    std::array<double, weapon_count> bars{};
    int enemies_at_start = 0;
    bool heart = false;
    float pulse = 1;
    float pulse_way = 1;

    float ramped_zombie_speed() const;
    bool level_cleared() const;
    void complete_level();
    void unlock_turret();
    void give_award_once(Award award, bool earned);
    void tend_heartbeat();
    void keep_pointer_in_first_view();
};

}  // namespace quorvash
