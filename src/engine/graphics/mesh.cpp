/*
 * Builds level rectangles from loose triangles, with each function passing its work down to
 * `add_quad`, which appends six vertices to the mesh.
 */
#include "engine/graphics/mesh.hpp"

namespace quorvash {

void add_quad(Mesh& mesh, const std::array<Vertex, 4>& corners) {
    for (const int corner : {0, 1, 2, 2, 3, 0}) mesh.push_back(corners[corner]);
}

void add_floor(Mesh& mesh, const Rect& area, float height, const Rect& uv) {
    constexpr Vec3 up{0, 0, 1};
    add_quad(mesh, {{{{area.left, area.top, height}, up, {uv.left, uv.top}},
                     {{area.right, area.top, height}, up, {uv.right, uv.top}},
                     {{area.right, area.bottom, height}, up, {uv.right, uv.bottom}},
                     {{area.left, area.bottom, height}, up, {uv.left, uv.bottom}}}});
}

Mesh model_floor_quad(Vec3 from, Vec3 to) {
    Mesh mesh;
    // The floor takes its height from `from.z`; `to.z` plays no part.
    add_floor(mesh, {from.x, from.y, to.x, to.y}, from.z);
    return mesh;
}

}  // namespace quorvash
