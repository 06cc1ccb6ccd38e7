/*
 * Cuts a floor area into small squares, then pushes the vertices that touch a different ground
 * outward and fades them, so that the edge frays. The squares are appended first and edited in
 * place afterwards, with a `GroundMap` of the surroundings to tell which vertices lie on such an
 * edge and which way they go.
 */
#include "world/fringe.hpp"

#include <glm/common.hpp>

#include "world/floor_kinds.hpp"
#include "world/ground_map.hpp"
#include "world/skirt.hpp"

namespace quorvash {
namespace {

/// The texture's own opacity is uneven, so the alpha test cuts a ragged line on the way down to this.
constexpr Colour frayed = white.faded(0.45);
constexpr float fray_width = 8;
constexpr float probe = 1;
constexpr float rounding_radius = 26;

bool is_other(const FloorKind* kind, const FloorKind& fringe) {
    // No floor at all does not count as other, so a fringe stays put beside a void.
    return kind && kind != &fringe && kind->name != fringe.fringe_of;
}

bool borders_other(const GroundMap& ground, const FloorKind& fringe, Vec2 corner) {
    constexpr Vec2 ways[]{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    return std::ranges::any_of(ways,
                               [&](Vec2 way) { return is_other(ground.topmost_at(corner + way * probe), fringe); });
}

/// How the edge creeps out: further in a nook and less at a corner, which rounds off the steps of the cells.
Vec2 drift_at(const GroundMap& ground, const FloorKind& fringe, Vec2 point) {
    constexpr int samples = 12;
    constexpr int other_beside_straight_edge = 6;
    int other = 0;
    Vec2 way_out{};
    for (int sample = 0; sample < samples; ++sample) {
        const Vec2 way = along((sample + 0.5f) * 360 / samples);
        if (!is_other(ground.topmost_at(point + way * rounding_radius), fringe)) continue;
        ++other;
        way_out += way;
    }
    // On a straight edge six of the twelve samples are other, which leaves 6 before the meander. A
    // corner with nine gets 6 - 9 = -3 and draws in; a nook with three gets 6 + 9 = 15.
    const float drift = 6 + 5.5f * meander_at(point) + 3.f * (other_beside_straight_edge - other);
    return way_out / std::max(glm::length(way_out), 3.f) * std::clamp(drift, -4.f, 15.f);
}

}  // namespace

void Fringe::add_floor_to_model(Mesh& mesh) const {
    const std::size_t first = mesh.size();
    const Vec2 squares = glm::max(glm::round(area().size() / fray_width), 1.f);
    const Vec2 square = area().size() / squares;
    for (int row = 0; row < squares.y; ++row) {
        for (int column = 0; column < squares.x; ++column) {
            add_floor(mesh, Rect::at(area().corner() + square * Vec2{column, row}, square), height());
        }
    }

    // No probe reaches further than this from the area, so patches beyond it cannot matter.
    const Rect reach = area().grown(rounding_radius + probe);
    const GroundMap ground{scene(), [&](const FloorKind& other, const Rect& patch) {
                               return (other.layer == FloorKind::Layer::ground || &other == &kind) &&
                                      patch.overlaps(reach);
                           }};
    for (Vertex& vertex : std::span{mesh}.subspan(first)) {
        if (borders_other(ground, kind, vertex.position)) {
            // The drift depends on the position alone, so vertices that neighbouring squares share
            // move together and no gap opens.
            vertex.position += Vec3{drift_at(ground, kind, vertex.position), 0};
            vertex.colour = frayed;
        }
        vertex.uv = Vec2{vertex.position} / *kind.repeat;
    }
}

}  // namespace quorvash
