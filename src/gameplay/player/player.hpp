#pragma once

#include "gameplay/controls/touch_controls.hpp"
#include "gameplay/play_object.hpp"
#include "gameplay/player/play_clock.hpp"
#include "gameplay/turrets/par_turret.hpp"
#include "gameplay/weapons/arsenal.hpp"

namespace quorvash {

/// The one placed in a level is player 1, and in co-op he brings player 2.
class Player final : public PlayObject, public OpensDoors {
public:
    static constexpr float walking_speed = 5;

    float direction_aim = 0;
    Turning turning;
    Arsenal arsenal{*this};
    TouchControls touch_controls;

    /// 0 for player 1, 1 for player 2. It is also the index of his view.
    int index() const { return number; }
    double& health() const { return state().level.health[number]; }
    /// As the bars show it, which fill evenly between steps.
    double shown_health() const { return health_shown; }
    /// In co-op: out of the fight until his partner revives him.
    bool down() const { return knocked_down; }
    bool bleeding() const { return red_tint; }
    /// The connected pads that steer him, in the order in which they are read.
    std::vector<int> pads() const;

    /// Where he aims in the picture being drawn: the newest pointer's, stick's or finger's way, so that pictures
    /// between steps add nothing to the time that aiming takes to show. In play his aim changes only in his step.
    float drawn_aim() const;

    /// Sets this frame's movement. Left alone, he coasts to a stop.
    void walk(float heading, float length = walking_speed);
    /// False when every unlocked turret is standing already.
    bool place_turret(TurretKind kind);

    /// `damage` is before the mode's and the difficulty's factor.
    void hurt(double damage);
    void catch_in_web();
    void hear_bite();

    void await_mother_zombie();
    // The announcer lets the pickup's own sound go first.
    void announce_bomb();
    void announce_health_pack();

    void on_create() override;
    void on_scene_start() override;
    void on_scene_end() override;
    void begin_step() override;
    void step() override;
    void collide() override;
    void end_step() override;
    void draw(Canvas& canvas) const override;

private:
    int number = 0;
    Vec2 velocity{};
    bool knocked_down = false;
    bool red_tint = false;
    int webbed = 0;
    PlayClock clock;
    Blended health_shown{*this, Level::full_health};

    Timer mother_zombie{*this, &Player::on_mother_zombie_due, Timer::Clock::play};
    Timer music{*this, &Player::on_music_due};
    Timer bomb_line{*this, &Player::on_bomb_line_due};
    Timer health_line{*this, &Player::on_health_line_due};
    Timer bite_heard{*this, [] {}};

    void on_mother_zombie_due();
    void on_music_due();
    void on_bomb_line_due();
    void on_health_line_due();

    void join_as_first();
    void join_as_second();
    void read_input();
    void move();
    void slide_along_solids();
    void recover();
    void draw_gun_flash(Canvas& canvas, float aim) const;
};

}  // namespace quorvash
