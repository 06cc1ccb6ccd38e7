#include "world/outline.hpp"

#include <algorithm>
#include <map>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace quorvash {
namespace {

constexpr float spacing = 8;
/// A point is rounded with this many neighbours on each side: enough to turn steps of one cell into a slope.
constexpr int rounding = 4;

using Corner = std::pair<int, int>;
/// From each corner to the next, with the inside on the right.
using Edges = std::multimap<Corner, Corner>;

/// Along each line of one direction: where a side of an area starts (+1) or ends (-1).
using Sides = std::map<int, std::map<int, int>>;

/// Sides that two areas share run against each other, and so cancel out.
void add_open_sides(Edges& edges, const Sides& sides, bool upright) {
    for (const auto& [line, changes] : sides) {
        const auto corner = [&, line = line](int place) { return upright ? Corner{line, place} : Corner{place, line}; };
        int from = 0;
        int runs = 0;
        for (const auto& [to, change] : changes) {
            if (change == 0) continue;
            for (int run = 0; run < runs; ++run) edges.emplace(corner(from), corner(to));
            for (int run = 0; run > runs; --run) edges.emplace(corner(to), corner(from));
            from = to;
            runs += change;
        }
    }
}

Edges edges_of(std::span<const Rect> areas) {
    Sides level;
    Sides upright;
    const auto add_side = [](Sides& sides, float line, float from, float to) {
        ++sides[rounded(line)][rounded(from)];
        --sides[rounded(line)][rounded(to)];
    };
    for (const auto& [left, top, right, bottom] : areas) {
        add_side(level, top, left, right);
        add_side(upright, right, top, bottom);
        add_side(level, bottom, right, left);
        add_side(upright, left, bottom, top);
    }
    Edges edges;
    add_open_sides(edges, level, false);
    add_open_sides(edges, upright, true);
    return edges;
}

std::vector<Vec2> take_loop(Edges& edges) {
    std::vector<Vec2> points;
    const Corner start = edges.begin()->first;
    Corner corner = start;
    do {
        const Vec2 from{corner.first, corner.second};
        corner = edges.extract(edges.find(corner)).mapped();
        const Vec2 to{corner.first, corner.second};
        const float steps = std::ceil(glm::distance(from, to) / spacing);
        for (float step = 0; step < steps; ++step) points.push_back(glm::mix(from, to, step / steps));
    } while (corner != start);
    return points;
}

Outline rounded_off(const std::vector<Vec2>& points) {
    const int count = static_cast<int>(points.size());
    Outline outline;
    for (int index = 0; index < count; ++index) {
        Vec2 pull{};
        Vec2 course{};
        for (int step = 1; step <= std::min(rounding, count / 4); ++step) {
            const Vec2 ahead = points[(index + step) % count] - points[index];
            const Vec2 behind = points[(index + count - step) % count] - points[index];
            pull += (ahead + behind) / (2.f * rounding + 1);
            course += ahead - behind;
        }
        const Vec2 outward = Vec2{course.y, -course.x} / std::max(glm::length(course), 1.f);
        outline.push_back({points[index], outward, -glm::dot(pull, outward)});
    }
    return outline;
}

}  // namespace

std::vector<Outline> outlines_of(std::span<const Rect> areas) {
    std::vector<Outline> outlines;
    for (Edges edges = edges_of(areas); !edges.empty();) outlines.push_back(rounded_off(take_loop(edges)));
    return outlines;
}

}  // namespace quorvash
