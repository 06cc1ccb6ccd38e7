/*
 * Builds a ragged band round the merged border of some areas. Each outline point becomes a rib, a
 * cut from the border outward, and neighbouring ribs are joined by a strip of quads between one
 * hem and the next. Ribs where the band may not lie have no length or direction.
 */
#include "world/skirt.hpp"

#include "world/outline.hpp"

namespace quorvash {
namespace {

constexpr float probe = 3;
constexpr float meander_share = 0.6;

/// From -1 to 1, and unrelated to the next point's.
float jitter_at(Vec2 point) { return std::sin(point.x * point.x * 0.37f + point.y * point.y * 0.61f); }

/// A cut across a skirt at one point of its outline.
struct Rib {
    Vec2 root;
    Vec2 outward;  ///< Nothing where there is no skirt, so that it tapers to its ends.
    float length;

    Vertex vertex(const Skirt::Hem& hem) const {
        // Clamped at the border, so a hem with a large negative `beyond` lies exactly on the root.
        const Vec2 at = root + outward * std::max(length + hem.beyond, 0.f);
        return {{at, hem.height}, {0, 0, 1}, at, hem.colour};
    }
};

Rib rib_at(const OutlinePoint& point, const Skirt& skirt) {
    // Subtracting the bulge shortens ribs at corners and lengthens them in nooks. With a reach of
    // 9 the meander alone moves this between 3.6 and 14.4.
    const float reach = skirt.reach * (1 + meander_share * meander_at(point.at)) - point.bulge;
    return {point.at, point.outward, std::max(reach + skirt.roughness * jitter_at(point.at), 0.f)};
}

void add_panel(Mesh& mesh, const Skirt& skirt, float height, const Rib& from, const Rib& to) {
    // Minus the longer length puts both ribs' inner ends on the border: lengths 10 and 6 give 0
    // and -4, which is clamped to 0.
    Skirt::Hem inner{.beyond = -std::max(from.length, to.length), .height = height};
    for (const Skirt::Hem& outer : skirt.hems) {
        add_quad(mesh, {from.vertex(inner), to.vertex(inner), to.vertex(outer), from.vertex(outer)});
        inner = outer;
    }
}

}  // namespace

void add_skirt(Mesh& mesh, const Skirt& skirt, std::span<const Rect> areas, float height,
               const std::function<bool(Vec2)>& may_cover) {
    for (const Outline& outline : outlines_of(areas)) {
        std::vector<Rib> ribs;
        for (const OutlinePoint& point : outline) {
            ribs.push_back(may_cover(point.at + point.outward * probe) ? rib_at(point, skirt) : Rib{point.at, {}, 0});
        }
        // Starting from the last rib closes the loop.
        const Rib* previous = &ribs.back();
        for (const Rib& rib : ribs) {
            // A panel with one empty rib tapers to a point; with two there is nothing to draw.
            if (rib.outward != Vec2{} || previous->outward != Vec2{}) add_panel(mesh, skirt, height, *previous, rib);
            previous = &rib;
        }
    }
}

float meander_at(Vec2 point) {
    const float way = point.x + 1.17f * point.y;
    // The three weights add up to 1, which keeps the sum within its range.
    return 0.46f * std::sin(way / 29) + 0.33f * std::sin(way / 11.3f) + 0.21f * std::sin(way / 4.7f);
}

}  // namespace quorvash
