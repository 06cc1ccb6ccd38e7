#pragma once

#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace quorvash {

struct OutlinePoint {
    Vec2 at{};        ///< On the border itself.
    Vec2 outward{};   ///< Turns gradually round a corner.
    float bulge = 0;  ///< How far a corner sticks out of the rounded border; negative in a nook.
};

/// A closed loop of points a few units apart.
using Outline = std::vector<OutlinePoint>;

/// The borders of what `areas` cover side by side, holes included, to the nearest unit.
std::vector<Outline> outlines_of(std::span<const Rect> areas);

}  // namespace quorvash
