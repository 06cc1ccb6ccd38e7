#pragma once

#include "gallery/gallery.hpp"

namespace quorvash {

/// Shows a part of a level from straight above, by day and without the display. It cannot be played afterwards.
void look_down_on(Driver& driver, const Rect& area, Pixels window);

/// Turns a level that has just been launched into its plan. It cannot be played afterwards.
void pose_as_plan(Driver& driver);

}  // namespace quorvash
