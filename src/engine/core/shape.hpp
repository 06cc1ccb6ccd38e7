#pragma once

#include <array>
#include <span>

#include "engine/core/math.hpp"

namespace quorvash {

/// What an object collides with: a box, a circle or a convex outline. The default is nothing, which touches nothing.
class Shape {
public:
    static constexpr std::size_t max_corners = 12;

    Shape() = default;
    static Shape box(const Rect& area);
    static Shape box(Vec2 size) { return box(Rect::around({}, size)); }
    static Shape circle(float diameter);
    /// The corners run round a convex outline, either way.
    static Shape outline(std::span<const Vec2> corners);

    /// Scaled, then turned, then moved. A circle stays round and takes the larger scale.
    Shape placed(Vec2 position, float angle, Vec2 scale) const;
    Shape moved(Vec2 by) const;

    const Rect& bounds() const { return extent; }

    /// Shapes that only share an edge do not overlap.
    bool overlaps(const Shape& other) const;
    bool contains(Vec2 point) const { return crosses(point, point); }
    bool crosses(Vec2 from, Vec2 to) const;

private:
    enum class Kind { nothing, box, circle, outline };

    Kind kind = Kind::nothing;
    Rect extent;
    std::size_t corner_count = 0;
    std::array<Vec2, max_corners> corner_store{};

    std::span<const Vec2> corners() const { return {corner_store.data(), corner_count}; }
    float radius() const { return extent.width() / 2; }
    float distance_to(Vec2 point) const;
};

}  // namespace quorvash
