#pragma once

#include "engine/graphics/mesh.hpp"

namespace quorvash {

/// Appends the four upright faces round an area. The texture spans `repeats.x` along the faces that run along x and
/// `repeats.y` along the others, and from 0 at the floor to `repeats.z` at the top.
void add_sides(Mesh& mesh, const Rect& area, float height, Vec3 repeats);

}  // namespace quorvash
