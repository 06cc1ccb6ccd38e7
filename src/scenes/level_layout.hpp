#pragma once

#include "scenes/level_file.hpp"

namespace quorvash {

/// What the level's scene starts with. The records apply as it starts, in the variant that has been drawn by then.
Layout level_layout(const LevelFile& level, const TypeRegistry& types);

}  // namespace quorvash
