/*
 * Sets out the numbered choices and the level counts; load_highscores rebuilds Difficulty from a
 * saved number, so its values have to stay as they are.
 */
#pragma once

namespace quorvash {

enum class GameMode { missions = 0, onslaught = 1, defence = 2 };
enum class Difficulty { easy_street = 0, average_joe = 1, hard_life = 2, the_grinder = 3 };
enum class Weather { midday = 0, fog = 1, night = 2 };
enum class Language { not_chosen = -1, english = 0, spanish = 1 };
enum class InputMode { keys = 0, gamepad = 1, touch = 2, mouse = 3 };

constexpr int map_count = 8;
constexpr int mission_count = 16;
// read_mission turns 0 up to this into Difficulty, so it must match the enum.
constexpr int difficulty_count = 4;
constexpr int slot_count = 10;
constexpr int survival_map = 5;

constexpr Weather weathers[]{Weather::midday, Weather::fog, Weather::night};

}  // namespace quorvash
