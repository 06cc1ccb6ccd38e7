#pragma once

#include <toml++/toml.h>

#include "scenes/terrain.hpp"

namespace quorvash {

/// The lowest coats of a level's ground: `floor`, `outside` and `ground_plan`. The plan's own paints come next.
Terrain read_base_terrain(const toml::table& level, Cell size);

/// The top coats: the `ground` list and `edges`.
void read_top_terrain(const toml::table& level, Terrain& terrain);

}  // namespace quorvash
