#pragma once

#include "engine/core/shape.hpp"
#include "scenes/grid.hpp"

/// The fine lattice of points on which the tools try where a body can stand.
namespace quorvash::lattice {

constexpr float spacing = 4;
/// Near enough for a player to touch whatever lies there, and too near for a wall to stand between.
constexpr float touching_distance = 14;

inline Cell node_at(Vec2 point) { return Cell{glm::floor(point / spacing + 0.5f)}; }
inline Vec2 point_of(Cell node) { return Vec2{node} * spacing; }
inline CellRange nodes_in(const Rect& area) { return {node_at(area.corner()), node_at({area.right, area.bottom}) + 1}; }

/// Visits the nodes of a range at which a body, given around its origin, would overlap the obstacle.
template <class Visit>
void each_blocked(const CellRange& range, const Shape& body, const Shape& obstacle, Visit visit) {
    const float radius = glm::length(body.bounds().size()) / 2;
    nodes_in(obstacle.bounds().grown(radius)).within(range).each([&](Cell node) {
        if (body.moved(point_of(node)).overlaps(obstacle)) visit(node);
    });
}

}  // namespace quorvash::lattice
