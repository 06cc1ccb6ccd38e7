#pragma once

#include <span>

#include "levels/checks/findings.hpp"
#include "scenes/level_file.hpp"

namespace quorvash {

/// Starts the level in the real game, in every variant, and finds what would keep it from being played to its end.
Findings check_level(const LevelFile& level);

/// Finds the floors, walls and props that none of the levels uses.
Findings check_variety(std::span<const LevelFile> levels);

}  // namespace quorvash
