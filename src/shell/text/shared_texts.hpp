#pragma once

#include "shell/scene_ids.hpp"
#include "shell/text/text.hpp"

namespace quorvash {

Text get_objective_string(const LevelKind& level);

/// The name of a map, 1 to 8, or of a mission, 1 to 16. Empty for any other number: each asker names itself once,
/// when it is made, so an empty name is just what it had before.
std::string get_map_string(int map, Language language);

/// A heading over two columns, whose lines pair up.
struct ControlsList {
    Text heading;
    Text labels;
    Text controls;
};

extern const ControlsList keyboard_mouse_controls;
extern const ControlsList gamepad_controls;
extern const ControlsList touchscreen_controls;

}  // namespace quorvash
