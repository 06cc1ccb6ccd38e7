#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

// On the map x grows to the right, y downward and z up from the floor. Angles are degrees, counterclockwise as seen.

namespace quorvash {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Pixels = glm::ivec2;

/// Reals that differ by less than this are equal, so that ten steps of 0.1 do reach 1.
constexpr double tolerance = 1e-5;

constexpr bool above(double a, double b) { return a > b + tolerance; }
constexpr bool below(double a, double b) { return a < b - tolerance; }
constexpr bool at_least(double a, double b) { return !below(a, b); }
constexpr bool at_most(double a, double b) { return !above(a, b); }
constexpr bool about(double a, double b) { return at_least(a, b) && at_most(a, b); }

/// The game's one rounding rule: halves go away from zero.
inline int rounded(double value) { return static_cast<int>(std::lround(value + std::copysign(tolerance, value))); }

constexpr float radians(float angle) { return angle * std::numbers::pi_v<float> / 180; }
constexpr float degrees(float angle) { return angle * 180 / std::numbers::pi_v<float>; }

/// The offset of `length` units along `heading`.
inline Vec2 along(float heading, float length = 1) {
    const double angle = heading * std::numbers::pi / 180;  // In double, so that right angles come out straight.
    return Vec2{std::cos(angle), -std::sin(angle)} * length;
}

/// The heading of an offset, from 0 up to 360; 0 for none.
inline float heading_of(Vec2 offset) {
    if (offset == Vec2{}) return 0;
    const float heading = degrees(std::atan2(-offset.y, offset.x));
    return heading < 0 ? heading + 360 : heading;
}

/// The short way round from one heading to another, from -180 to 180.
inline float turn_between(float from, float to) { return std::remainder(to - from, 360.f); }

inline Vec2 turned(Vec2 offset, float angle) {
    if (angle == 0) return offset;
    const Vec2 axis = along(angle);
    return axis * offset.x + Vec2{-axis.y, axis.x} * offset.y;
}

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect at(Vec2 corner, Vec2 size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    static constexpr Rect around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    Vec2 size() const { return {width(), height()}; }
    Vec2 corner() const { return {left, top}; }
    Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }

    /// Rectangles that only share an edge do not overlap.
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }

    /// The gap between the two, 0 when they overlap.
    float distance_to(const Rect& other) const {
        return glm::length(Vec2{std::max({other.left - right, left - other.right, 0.f}),
                                std::max({other.top - bottom, top - other.bottom, 0.f})});
    }
    float distance_to(Vec2 point) const { return distance_to(at(point, {})); }

    bool operator==(const Rect&) const = default;
};

}  // namespace quorvash
