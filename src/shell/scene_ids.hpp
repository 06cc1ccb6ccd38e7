#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layout.hpp"
#include "shell/modes.hpp"

namespace quorvash {

// clang-format off
enum class SceneId : int {
    intro_scene, language, title, save_files, delete_save_files, save_name, about, main_menu,
    mission_select, level_select, mp_setup_scene, settings, gameover, stats, awards,
    mission_facility, mission_snow, mission_jungle, mission_office,
    mission_desert, mission_farm, mission_labs, mission_beach,
    mission_facility_2, mission_snow_2, mission_jungle_2, mission_office_2,
    mission_desert_2, mission_farm_2, mission_labs_2, mission_beach_2,
    onslaught_facility, onslaught_snow, onslaught_jungle, onslaught_office,
    onslaught_desert, onslaught_farm, onslaught_labs, onslaught_beach,
    defence_facility, defence_snow, defence_jungle, defence_office,
    defence_desert, defence_farm, defence_labs, defence_beach,
    survival_desert,
};
// clang-format on

constexpr int scene_count = static_cast<int>(SceneId::survival_desert) + 1;

/// What a level scene is played as.
struct LevelKind {
    GameMode game_mode = GameMode::missions;
    int map = 1;
    bool survival_mode = false;
};

constexpr bool is_level(SceneId scene) { return scene >= SceneId::mission_facility; }

std::vector<SceneId> all_levels();
SceneId level_scene(const LevelKind& level);
LevelKind level_kind(SceneId level);
/// The map on which a level is set: "facility", "snow" and so on. Each mission's second variant shares its map.
std::string_view map_name(SceneId level);
Weather mission_weather(int mission);

/// The enumerator's name, which is also the name of a level's file.
std::string scene_name(SceneId scene);

}  // namespace quorvash
