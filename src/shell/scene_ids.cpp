/*
 * Converts between a scene's id, the mode and map it is played as, and its name. It works by
 * arithmetic on the enum: each mode's levels stand in one run, so a level is the run's first id
 * plus its map number less one. level_kind and level_scene undo each other for levels, and level
 * names are built from what level_kind returns. Reordering SceneId therefore means reordering the
 * tables here.
 */
#include "shell/scene_ids.hpp"

#include <fmt/core.h>

namespace quorvash {
namespace {

// Indexed by the scene's own value, so the order must match SceneId up to awards.
constexpr const char* front_end_names[]{"intro_scene",       "language",     "title",          "save_files",
                                        "delete_save_files", "save_name",    "about",          "main_menu",
                                        "mission_select",    "level_select", "mp_setup_scene", "settings",
                                        "gameover",          "stats",        "awards"};
constexpr const char* map_names[map_count]{"facility", "snow", "jungle", "office", "desert", "farm", "labs", "beach"};

struct Series {
    const char* name;
    SceneId first;
};

constexpr Series series_of(GameMode mode) {
    constexpr Series series[]{{"mission", SceneId::mission_facility},
                              {"onslaught", SceneId::onslaught_facility},
                              {"defence", SceneId::defence_facility}};
    return series[static_cast<int>(mode)];
}

}  // namespace

std::vector<SceneId> all_levels() {
    std::vector<SceneId> scenes;
    for (int index = 0; index < scene_count; ++index) {
        if (is_level(SceneId{index})) scenes.push_back(SceneId{index});
    }
    return scenes;
}

// Mission 10 gives (10 - 1) % 8 = 1, so it shares snow with mission 2.
std::string_view map_name(SceneId level) { return map_names[(level_kind(level).map - 1) % map_count]; }

SceneId level_scene(const LevelKind& level) {
    if (level.survival_mode) return SceneId::survival_desert;
    return SceneId{static_cast<int>(series_of(level.game_mode).first) + level.map - 1};
}

LevelKind level_kind(SceneId level) {
    // Its id follows the last defence level, so the tests below would take it for defence map 9.
    if (level == SceneId::survival_desert) return {GameMode::onslaught, survival_map, true};
    const GameMode mode = level >= SceneId::defence_facility     ? GameMode::defence
                          : level >= SceneId::onslaught_facility ? GameMode::onslaught
                                                                 : GameMode::missions;
    return {mode, static_cast<int>(level) - static_cast<int>(series_of(mode).first) + 1};
}

Weather mission_weather(int mission) {
    using enum Weather;
    constexpr std::array<Weather, mission_count> mission_weathers{night, midday, fog,    night, midday, fog,
                                                                  night, midday, fog,    night, midday, midday,
                                                                  night, midday, midday, night};
    // A mission number outside the table throws std::out_of_range.
    return mission_weathers.at(mission - 1);
}

std::string scene_name(SceneId scene) {
    if (!is_level(scene)) return front_end_names[static_cast<int>(scene)];
    const auto [mode, map, survival] = level_kind(scene);
    // For mission_snow_2 the map is 10: the remainder picks snow, and 10 > 8 adds the suffix.
    return fmt::format("{}_{}{}", survival ? "survival" : series_of(mode).name, map_names[(map - 1) % map_count],
                       map > map_count ? "_2" : "");
}

}  // namespace quorvash
