#pragma once

#include <vector>

#include "driver/lattice.hpp"

namespace quorvash {

/// Everywhere in a scene that a body can walk to from its start, tried on a fine lattice.
class Reach {
public:
    /// The body lies around its own origin.
    Reach(Vec2 scene_size, const Shape& body, Vec2 start, const std::vector<Shape>& solids);

    /// Nearest to the start first.
    const std::vector<Vec2>& places() const { return reached; }
    /// Near enough to touch whatever lies there, and too near for a wall to stand between.
    bool comes_near(Vec2 point) const;
    /// The shortest way to the scene's edge; empty when there is none.
    const std::vector<Vec2>& way_out() const { return escape; }

private:
    static constexpr int blocked = -1;

    Grid<int> steps;  ///< From the start, which is 1.
    std::vector<Vec2> reached;
    std::vector<Vec2> escape;

    void flood(Cell start);
    void trace_back(Cell from);
};

}  // namespace quorvash
