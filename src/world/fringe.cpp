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
    return kind && kind != &fringe && kind->name != fringe.fringe_of;
}

/// How far the edge creeps out: further in a nook and less at a corner, which rounds off the steps of the cells.
float drift_at(const GroundMap& ground, const FloorKind& fringe, Vec2 point) {
    constexpr int samples = 12;
    constexpr int other_beside_straight_edge = 6;
    int other = 0;
    for (int sample = 0; sample < samples; ++sample) {
        other += is_other(ground.topmost_at(point + along((sample + 0.5f) * 360 / samples, rounding_radius)), fringe);
    }
    return std::clamp(6 + 5.5f * meander_at(point) + 3.5f * (other_beside_straight_edge - other), -5.f, 20.f);
}

/// From a corner of a fringe toward the other ground that it borders on, if it does.
std::optional<Vec2> way_out(const GroundMap& ground, const FloorKind& fringe, Vec2 corner) {
    std::optional<Vec2> sum;
    for (const Vec2 way : {Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        if (is_other(ground.topmost_at(corner + way * probe), fringe)) sum = sum.value_or(Vec2{}) + way / 2.f;
    }
    return sum;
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

    const Rect reach = area().grown(rounding_radius + probe);
    const GroundMap ground{scene(), [&](const FloorKind& other, const Rect& patch) {
        return (other.layer == FloorKind::Layer::ground || &other == &kind) && patch.overlaps(reach);
    }};
    for (Vertex& vertex : std::span{mesh}.subspan(first)) {
        if (const auto way = way_out(ground, kind, vertex.position)) {
            vertex.position += Vec3{*way * drift_at(ground, kind, vertex.position), 0};
            vertex.colour = frayed;
        }
        vertex.uv = Vec2{vertex.position} / *kind.repeat;
    }
}

}  // namespace quorvash
