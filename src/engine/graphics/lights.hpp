#pragma once

#include <array>

#include "engine/core/colour.hpp"
#include "engine/core/math.hpp"

namespace quorvash {

/// Adds colour x max(0, normal . way to the light) to a surface. A point light is also scaled by
/// max(0, 1 - (distance / range)^2).
struct Light {
    enum class Kind { directional, point };

    Kind kind = Kind::directional;
    Vec3 vector{0, 0, -1};  ///< The way a directional light shines, or where a point light hangs.
    float range = 0;
    Colour colour = black;

    static Light directional(Vec3 direction, Colour colour) { return {Kind::directional, direction, 0, colour}; }
    static Light point(Vec3 position, float range, Colour colour) { return {Kind::point, position, range, colour}; }

    bool operator==(const Light&) const = default;
};

/// A lit surface is multiplied by the sum of these, held to at most 1.
struct Lights {
    Colour ambient = black;
    std::array<Light, 2> sources{};

    bool operator==(const Lights&) const = default;
};

}  // namespace quorvash
