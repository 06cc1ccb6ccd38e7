#include "world/fringe.hpp"

#include <glm/common.hpp>

#include "world/floor_kinds.hpp"

namespace quorvash {
namespace {

/// The texture's own opacity is uneven, so the alpha test cuts a ragged line on the way down to this.
constexpr Colour frayed = white.faded(0.45);
constexpr float fray_width = 8;

/// How far the edge creeps out: waves of unrelated lengths, so that no stretch of it repeats another.
float drift_at(Vec2 point) {
    const float way = point.x + 1.17f * point.y;
    return 7 + 3 * std::sin(way / 29) + 2.2f * std::sin(way / 11.3f) + 1.4f * std::sin(way / 4.7f);
}

/// The floors round a piece.
class Surroundings {
public:
    explicit Surroundings(const Floor& fringe) : fringe{fringe.kind} {
        const Rect reach = fringe.area().grown(2 * probe);
        for (const Floor& floor : fringe.scene().all<Floor>()) {
            if (floor.kind.layer != FloorKind::Layer::ground && &floor.kind != &fringe.kind) continue;
            for (const Rect& area : floor.areas()) {
                if (area.overlaps(reach)) patches.push_back({area, &floor.kind});
            }
        }
    }

    /// From a corner toward the other ground that it borders on, if it does.
    std::optional<Vec2> way_out(Vec2 corner) const {
        std::optional<Vec2> sum;
        for (const Vec2 way : {Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            const FloorKind* kind = topmost_at(corner + way * probe);
            if (kind && kind != &fringe && kind->name != fringe.fringe_of) sum = sum.value_or(Vec2{}) + way / 2.f;
        }
        return sum;
    }

private:
    static constexpr float probe = 1;

    struct Patch {
        Rect area;
        const FloorKind* kind;
    };

    const FloorKind& fringe;
    std::vector<Patch> patches;

    const FloorKind* topmost_at(Vec2 point) const {
        const FloorKind* topmost = nullptr;
        for (const auto& [area, kind] : patches) {
            if (area.contains(point) && (!topmost || kind > topmost)) topmost = kind;
        }
        return topmost;
    }
};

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

    const Surroundings surroundings{*this};
    for (Vertex& vertex : std::span{mesh}.subspan(first)) {
        if (const auto way = surroundings.way_out(vertex.position)) {
            vertex.position += Vec3{*way * drift_at(vertex.position), 0};
            vertex.colour = frayed;
        }
        vertex.uv = Vec2{vertex.position} / *kind.repeat;
    }
}

}  // namespace quorvash
