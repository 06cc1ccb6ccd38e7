#pragma once

#include <span>

#include "scenes/level_file.hpp"

namespace quorvash {

/// One object with a member for each level. A record has only the values that it sets.
std::string as_json(std::span<const LevelFile> levels);

}  // namespace quorvash
