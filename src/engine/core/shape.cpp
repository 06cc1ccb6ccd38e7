/*
 * Builds collision shapes and answers whether they overlap, cross a line or contain a point. Each
 * shape keeps its bounding rectangle up to date, and overlaps tries that first because it is
 * cheap. Boxes and outlines also store corners and are compared by looking for a separating line
 * along an edge, while circles are compared by distance. Touching counts as apart throughout, so
 * the comparisons are strict.
 */
#include "engine/core/shape.hpp"

#include <cassert>
#include <limits>

namespace quorvash {
namespace {

using Corners = std::span<const Vec2>;

constexpr float far_away = std::numeric_limits<float>::max();

struct Shadow {
    // The range starts inside out, so that the first corner sets both ends.
    float from = far_away;
    float to = -far_away;
};

Shadow shadow_on(Vec2 axis, Corners corners) {
    Shadow shadow;
    for (const Vec2 corner : corners) {
        const float at = glm::dot(axis, corner);
        shadow = {std::min(shadow.from, at), std::max(shadow.to, at)};
    }
    return shadow;
}

/// Whether a line along one of `a`'s edges runs between the two.
bool edge_separates(Corners a, Corners b) {
    Vec2 previous = a.back();
    for (const Vec2 corner : a) {
        // This is perpendicular to the edge. It need not have length 1, since both shadows stretch
        // alike and are only compared with each other.
        const Vec2 axis{previous.y - corner.y, corner.x - previous.x};
        previous = corner;
        // A repeated corner gives no direction: both shadows would run from 0 to 0 and pass for a
        // gap. The contains method depends on this skip, as it tests a segment from a point to
        // itself.
        if (axis == Vec2{}) continue;
        const Shadow first = shadow_on(axis, a);
        const Shadow second = shadow_on(axis, b);
        if (first.to <= second.from || second.to <= first.from) return true;
    }
    return false;
}

bool convex_overlap(Corners a, Corners b) { return !edge_separates(a, b) && !edge_separates(b, a); }

float distance_to_segment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 span = to - from;
    const float squared = glm::dot(span, span);
    // A segment of no length would divide by 0, so it is measured as the point `from`.
    const float share = squared > 0 ? std::clamp(glm::dot(point - from, span) / squared, 0.f, 1.f) : 0;
    return glm::distance(point, from + span * share);
}

}  // namespace

Shape Shape::box(const Rect& area) {
    const std::array<Vec2, 4> corners{
        {{area.left, area.top}, {area.right, area.top}, {area.right, area.bottom}, {area.left, area.bottom}}};
    Shape shape = outline(corners);
    // This kind promises that the bounds are the exact shape, which overlaps and distance_to rely
    // on.
    shape.kind = Kind::box;
    return shape;
}

Shape Shape::circle(float diameter) {
    Shape shape;
    shape.kind = Kind::circle;
    shape.extent = Rect::around({}, Vec2{diameter});
    return shape;
}

Shape Shape::outline(Corners corners) {
    assert(corners.size() >= 3 && corners.size() <= max_corners);
    const Shadow across = shadow_on({1, 0}, corners);
    const Shadow down = shadow_on({0, 1}, corners);
    Shape shape;
    shape.kind = Kind::outline;
    shape.extent = {across.from, down.from, across.to, down.to};
    shape.corner_count = corners.size();
    std::ranges::copy(corners, shape.corner_store.begin());
    return shape;
}

Shape Shape::placed(Vec2 position, float angle, Vec2 scale) const {
    if (kind == Kind::nothing) return moved(position);
    if (kind == Kind::circle) return circle(extent.width() * std::max(scale.x, scale.y)).moved(position);

    std::array<Vec2, max_corners> placed_corners;
    std::ranges::transform(corners(), placed_corners.begin(),
                           [&](Vec2 corner) { return position + turned(corner * scale, angle); });
    Shape shape = outline({placed_corners.data(), corner_count});
    // Unturned, a box is still a box. At any other angle its bounds are larger than itself, so it
    // must stay an outline.
    if (angle == 0) shape.kind = kind;
    return shape;
}

Shape Shape::moved(Vec2 by) const {
    Shape shape = *this;
    shape.extent = extent.moved(by);
    for (std::size_t i = 0; i < corner_count; ++i) shape.corner_store[i] += by;
    return shape;
}

bool Shape::overlaps(const Shape& other) const {
    if (kind == Kind::nothing || other.kind == Kind::nothing || !extent.overlaps(other.extent)) return false;
    if (kind == Kind::box && other.kind == Kind::box) return true;
    // Circles of radius 2 and 3 with centres 4 apart overlap, as 4 - 3 = 1 is below 2; at 5 apart
    // they only touch.
    if (kind == Kind::circle) return other.distance_to(extent.centre()) < radius();
    // Swapped round, the call ends in the circle case above, so it recurses just once.
    if (other.kind == Kind::circle) return other.overlaps(*this);
    return convex_overlap(corners(), other.corners());
}

bool Shape::crosses(Vec2 from, Vec2 to) const {
    if (kind == Kind::nothing) return false;
    if (kind == Kind::circle) return distance_to_segment(extent.centre(), from, to) < radius();
    return convex_overlap(corners(), std::array{from, to});
}

float Shape::distance_to(Vec2 point) const {
    if (kind == Kind::box) return extent.distance_to(point);
    if (kind == Kind::circle) return std::max(0.f, glm::distance(point, extent.centre()) - radius());
    if (contains(point)) return 0;

    // A shape that is nothing has no corners to start from; overlaps rules it out before coming
    // here.
    float nearest = far_away;
    Vec2 previous = corners().back();
    for (const Vec2 corner : corners()) {
        nearest = std::min(nearest, distance_to_segment(point, previous, corner));
        previous = corner;
    }
    return nearest;
}

}  // namespace quorvash
