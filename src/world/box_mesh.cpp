/*
 * Builds a box's upright faces as one quad a side, leaving out top and bottom.
 */
#include "world/box_mesh.hpp"

namespace quorvash {

void add_sides(Mesh& mesh, const Rect& area, float height, Vec3 repeats) {
    const auto add_side = [&](Vec2 from, Vec2 to, Vec3 normal, float width) {
        add_quad(mesh, {{{{from, 0}, normal, {0, 0}},
                         {{from, height}, normal, {0, repeats.z}},
                         {{to, height}, normal, {width, repeats.z}},
                         {{to, 0}, normal, {width, 0}}}});
    };
    const auto [left, top, right, bottom] = area;
    // The four calls go round the area in one direction, so the faces wind alike seen from
    // outside. Swapping a call's two ends would turn its face over and mirror the texture.
    add_side({left, bottom}, {right, bottom}, {0, 1, 0}, repeats.x);
    add_side({right, top}, {left, top}, {0, -1, 0}, repeats.x);
    add_side({left, top}, {left, bottom}, {-1, 0, 0}, repeats.y);
    add_side({right, bottom}, {right, top}, {1, 0, 0}, repeats.y);
}

}  // namespace quorvash
