#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace quorvash {

/// Straight lines through points of the scene. A follower that passes its end goes on from its start.
class Path {
public:
    struct Place {
        Vec2 position{};
        float heading = 0;
    };

    Path() = default;
    explicit Path(std::vector<Vec2> points);

    const std::vector<Vec2>& points() const { return corners; }
    float length() const { return total; }

    /// The place `distance` units from the start.
    Place at(float distance) const;

private:
    std::vector<Vec2> corners;
    float total = 0;
};

}  // namespace quorvash
