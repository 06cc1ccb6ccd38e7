#pragma once

#include <toml++/toml.h>

#include "scenes/level_file.hpp"

namespace quorvash {

/// Throws a ContentError for a level that the rules of its mode could not run. `source` is what it was read from.
void enforce_level_rules(const LevelFile& level, const toml::table& source);

}  // namespace quorvash
