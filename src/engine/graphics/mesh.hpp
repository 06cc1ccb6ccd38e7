#pragma once

#include <array>
#include <vector>

#include "engine/core/colour.hpp"
#include "engine/core/math.hpp"

namespace quorvash {

struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Vec2 uv{};  ///< (0, 0) is the image's top left corner.
    Colour colour = white;
};

/// A list of triangles, seen from both sides.
using Mesh = std::vector<Vertex>;

/// Appends the triangles a-b-c and c-d-a.
void add_quad(Mesh& mesh, const std::array<Vertex, 4>& corners);

/// Appends a level rectangle that faces up, with the part `uv` of the texture on it.
void add_floor(Mesh& mesh, const Rect& area, float height, const Rect& uv = {0, 0, 1, 1});

/// A level square with the texture on it once, its top left corner at `from`.
Mesh model_floor_quad(Vec3 from, Vec3 to);

}  // namespace quorvash
