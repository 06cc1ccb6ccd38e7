#pragma once

#include <string>

#include "driver/driver.hpp"
#include "scenes/level_file.hpp"

namespace quorvash {

/// The plan's first row is line 3 of the file.
inline LevelFile small_level(std::string_view plan, std::string_view rest = "",
                             SceneId scene = SceneId::mission_facility) {
    const std::string text = "floor = 'grass'\nplan = '''" + std::string{plan} + "'''\n" + std::string{rest};
    return LevelFile::parse(text, scene, game_data().types);
}

/// The least that a mission needs, in rows 0 to 3.
constexpr std::string_view small_room = R"(
########
#@1..z$#
#......#
########
)";

}  // namespace quorvash
