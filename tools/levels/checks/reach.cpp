/*
 * Marks the lattice nodes where the body would meet a solid, then floods outwards from the start.
 * The list of reached places is also the queue of the flood, which is why it is ordered by steps.
 * The step counts stay in the grid, to trace the way out and to answer comes_near().
 */
#include "levels/checks/reach.hpp"

namespace quorvash {
namespace {

using namespace lattice;

const Cell neighbours[]{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

Reach::Reach(Vec2 scene_size, const Shape& body, Vec2 start, const std::vector<Shape>& solids)
    : steps{nodes_in(Rect::at({}, scene_size))} {
    for (const Shape& solid : solids)
        each_blocked(steps.range(), body, solid, [&](Cell node) { steps.set(node, blocked); });
    // A start outside the scene reaches nothing, and places() stays empty.
    if (steps.range().contains(node_at(start))) flood(node_at(start));
}

void Reach::flood(Cell start) {
    steps.set(start, 1);
    reached.push_back(point_of(start));
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Cell from = node_at(reached[next]);
        for (const Cell offset : neighbours) {
            const Cell to = from + offset;
            if (!steps.range().contains(to)) {
                if (escape.empty()) trace_back(from);
            } else if (steps[to] == 0) {
                steps.set(to, steps[from] + 1);
                reached.push_back(point_of(to));
            }
        }
    }
}

void Reach::trace_back(Cell from) {
    // From a node at step 4 it goes to a neighbour at 3, then 2, then the start at 1, so the list
    // has to be reversed.
    for (escape.push_back(point_of(from)); steps[from] > 1; escape.push_back(point_of(from))) {
        from += *std::ranges::find_if(neighbours, [&](Cell offset) { return steps[from + offset] == steps[from] - 1; });
    }
    std::ranges::reverse(escape);
}

bool Reach::comes_near(Vec2 point) const {
    // True if at least one reached node lies within touching distance; blocked nodes hold -1 and
    // unvisited ones 0.
    return !nodes_in(Rect::at(point, {}).grown(touching_distance)).all([&](Cell node) {
        return steps[node] <= 0 || glm::distance(point_of(node), point) > touching_distance;
    });
}

}  // namespace quorvash
