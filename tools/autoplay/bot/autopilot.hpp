#pragma once

#include <list>

#include "autoplay/bot/bot.hpp"

namespace quorvash {

/// Plays the level that a driver is in, with a bot for each player. It serves for that one level.
///
///     Autopilot pilot{driver, Autopilot::Aid::topped_up};
///     while (!driver.state().level.over()) pilot.play_frame();
class Autopilot {
public:
    /// What is topped up is the players' health and the supply crate.
    enum class Aid { none, topped_up };

    Autopilot(Driver& driver, Aid aid);
    Autopilot(const Autopilot&) = delete;
    /// Lets go of the controls.
    ~Autopilot();

    /// The briefing must have been closed.
    void play_frame();
    /// The same, for a caller who runs the game's own frame himself.
    void play_frame(const std::function<void()>& run_game);

    /// The health that the players have lost.
    double damage() const { return health_lost; }
    /// Since an enemy was last hurt, or came or went.
    int idle_frames() const { return frames_idle; }

private:
    Driver& driver;
    Aid aid;
    Ground ground;
    std::list<Bot> bots;
    double health_lost = 0;
    double enemy_hp = 0;
    int frames_idle = 0;

    void top_up();
};

}  // namespace quorvash
