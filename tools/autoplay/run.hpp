#pragma once

#include "autoplay/bot/autopilot.hpp"

namespace quorvash {

/// One go at a level.
struct Run {
    SceneId level{};
    int variant = 0;
    Difficulty difficulty = Difficulty::average_joe;
    bool coop = false;
    Autopilot::Aid aid = Autopilot::Aid::topped_up;
    std::uint64_t seed = 1;

    bool is_mission() const { return level_kind(level).game_mode == GameMode::missions; }
};

struct Outcome {
    Run run;
    bool finished = false;
    std::string ending;  ///< In a word or two, and where everyone was if it did not finish.
    double seconds = 0;
    int kills = 0;
    double damage = 0;
};

}  // namespace quorvash
