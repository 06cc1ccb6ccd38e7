#include "world/fringe.hpp"

#include <glm/common.hpp>

#include "world/floor_kinds.hpp"

namespace quorvash {
namespace {

/// The texture's own opacity is uneven, so the alpha test cuts a ragged line on the way down to this.
constexpr Colour frayed = white.faded(0.48);
constexpr float fray_width = 8;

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

    bool borders_on_other_ground(Vec2 corner) const {
        return std::ranges::any_of(std::array<Vec2, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, [&](Vec2 way) {
            const FloorKind* kind = topmost_at(corner + way * probe);
            return kind && kind != &fringe && kind->name != fringe.fringe_of;
        });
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
        vertex.uv = Vec2{vertex.position} / *kind.repeat;
        if (surroundings.borders_on_other_ground(vertex.position)) vertex.colour = frayed;
    }
}

}  // namespace quorvash
