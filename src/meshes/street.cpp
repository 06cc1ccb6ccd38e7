/*
 * Builds a lamp post, the cone of its light, a fire hydrant and a road block. Tubes and bells are
 * rings joined by frustum(); sides that would not show are left out by number, which holds only as
 * long as the ring's starting angle stays the same. Texture coordinates come from projections of
 * the corners, and apart from the cone each mesh is smoothed last, over all its parts at once.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "meshes/builders.hpp"
#include "meshes/shapes.hpp"

namespace quorvash {

using namespace shapes;

namespace {

/// The pole's texture is a view from its side.
Corner on_pole(Vec3 point) { return {point, {0.75F - 0.01F * point.x, 0.9531F - 0.01F * point.z}}; }

Ring on_pole(Ring corners) {
    for (Corner& corner : corners) corner = on_pole(corner.position);
    return corners;
}

/// A cut through the tube, which is flat at a `bend` of 0 and upright at 90.
Ring pole_section(Vec3 centre, float bend) {
    // This is +x at a bend of 0, -z at 90 and -x at 180, so the ring faces up, then along +x, then
    // down. The tube reaches 5 along it, but only 2.5 along y.
    const Vec3 across{std::cos(glm::radians(bend)), 0, -std::sin(glm::radians(bend))};
    return on_pole(ring(5, 2.5F, centre, 180, {2.0F * across, y_axis}));
}

/// The two rings of the pole's base or its lamp head. The picture does not taper with them.
struct Bell {
    Ring lower;
    Ring upper;
    Corner crown;

    Bell(Vec3 foot, float height, Plane plane)
        : lower(on_pole(ring(5, 10, foot, 180, plane))),
          upper(on_pole(ring(5, 8.1F, foot + height * z_axis, 180, plane))),
          crown(on_pole(foot + height * z_axis)) {
        // At the base, the first corner of the upper ring at x = -8.1 thus takes 0.85 from x =
        // -10, not 0.831.
        for (std::size_t k = 0; k < upper.size(); ++k) upper[k].uv.x = lower[k].uv.x;
    }
};

/// A capped five-sided pipe, with a corner on its plane's first axis, that leaves the hydrant at right angles to it.
Mesh nozzle(Vec3 on_axis, float radius, Plane plane, std::size_t underside) {
    const Vec3 outward = glm::cross(plane.first, plane.second);
    const Vec3 mouth = on_axis + 7.5F * outward;
    const Ring outer = ring(5, radius, mouth, 0, plane);
    const Ring inner = ring(5, radius, on_axis + 1.5F * outward, 0, plane);
    // Sides count from the plane's first axis, so the lower one has another number in each plane:
    // 1 and 3 for the mirrored pair. The inner ring lies inside the hydrant, which hides its open
    // end.
    return join({without_side(frustum(inner, outer), underside), fan(outer, {mouth})});
}

Vec2 hydrant_uv(const Vertex& vertex) {
    const Vec3 at = vertex.position;
    const Vec3 view = main_axis(vertex.normal);
    // A face toward +y sees (x, -z) and one toward +x sees (-y, -z). The exact comparison works
    // because main_axis() returns one of the constants.
    const Vec2 seen = view == z_axis ? Vec2{at} : Vec2{view.y * at.x - view.x * at.y, -at.z};
    return Vec2{0.5547, 0.7031} + 0.0375F * seen;
}

}  // namespace

Mesh build_mod_light_pole() {
    // Side 2 is centred on the section's `across`, which points down on the level stretch.
    constexpr std::size_t underside = 2;
    const Bell base({0, 0, 0}, 5, {});
    const Bell lamp({50, 0, 61.9239}, 10, {-x_axis, 0.75F * y_axis});
    const Ring foot = pole_section({0, 0, 5}, 0);
    const Ring neck = pole_section({0, 0, 70}, 45);
    const Ring shoulder = pole_section({14.6447, 0, 85}, 90);
    const Ring wrist = pole_section({34.6447, 0, 85}, 90);
    const Ring socket = pole_section(lamp.crown.position, 180);
    // The lamp's plane starts with -x, so its rings face down. Its frustum therefore runs from
    // upper to lower, and the fan on top has to be flipped.
    return smooth(
        join({frustum(base.lower, base.upper), fan(base.upper, base.crown), frustum(foot, neck),
              without_side(frustum(shoulder, wrist), underside), frustum(neck, shoulder), frustum(wrist, socket),
              frustum(lamp.upper, lamp.lower), flipped(fan(lamp.upper, lamp.crown))}));
}

Mesh build_mod_light_pole_light() {
    const Corner lamp{{51, 0, 64}, {0.01, 0}};
    const auto on_rim = [](Vec2 point) { return Corner{{point, 30}, {0.99, 0}}; };
    Mesh mesh;
    // Starting from the last point closes the outline. It turns clockwise from above, so each new
    // point goes before the previous one to face outward.
    Vec2 previous{22, -35};
    for (const Vec2 point : {Vec2{9, 18}, {58, 50}, {85, 21}, {115, -1}, {81, -20}, {74, -54}, {46, -40}, {22, -35}}) {
        append(mesh, triangle(on_rim(point), on_rim(previous), lamp));
        previous = point;
    }
    return mesh;
}

Mesh build_mod_fire_hydrant() {
    const auto level = [](float radius, float z) { return ring(5, radius, {0, 0, z}, -90); };
    const Mesh mesh = join({
        frustum(level(6, 0), level(6, 18)),
        nozzle({0, 0, 9.75}, 3.75F, {z_axis, x_axis}, 2),
        nozzle({0, -0.75, 9.75}, 2.25F, {-y_axis, -z_axis}, 1),
        nozzle({0, -0.75, 9.75}, 2.25F, {-y_axis, z_axis}, 3),
        fan(level(6, 18), {{0, 0, 21}}),
        fan(level(7.26F, 15), {{0, 0, 15}}),
    });
    // Mapped before smoothing, while the corners of a face still share a normal and so pick the
    // same view. A crease of 85 blends the body's sides, 72 degrees apart, but keeps the nozzles'
    // caps sharp at 90.
    return smooth(mapped(mesh, hydrant_uv), 85);
}

Mesh build_mod_road_block() {
    // Each level by its corner at +x and +y.
    constexpr Vec3 foot{7, 22, 0};
    constexpr Vec3 shoulder{4, 22, 9};
    constexpr Vec3 top{3, 17.6, 22};

    const auto end = [](Vec3 lower, Vec3 upper, float middle_u) {
        const auto corner = [&](Vec3 level, float side) {
            return Corner{{side * level.x, level.y, level.z}, {middle_u + side * level.x / 45, 0.5F - level.z / 45}};
        };
        return quad(corner(lower, 1), corner(lower, -1), corner(upper, -1), corner(upper, 1));
    };
    const auto flank = [](Vec3 lower, Vec3 upper) {
        const auto corner = [](Vec3 level, float side) {
            // Uses the foot's 22 at each level, so the top's corner at y = 17.6 also gets u =
            // 0.0111 and the picture narrows with the block.
            return Corner{{level.x, side * level.y, level.z}, {0.5F - side * 22 / 45, 0.5F - level.z / 45}};
        };
        return quad(corner(upper, 1), corner(upper, -1), corner(lower, -1), corner(lower, 1));
    };
    const auto on_top = [&](float x, float y) {
        return Corner{{x, y, top.z}, {0.5F + x / 45, y < 0 ? 0.2334F : 0.9914F}};
    };
    const auto opposite = [](const Mesh& mesh) { return placed(mesh, turn_by(180)); };

    // At the shoulder the flanks bend by about 14 degrees and the ends by about 19, so both are
    // rounded there; the block's other edges exceed 45 and stay sharp.
    return smooth(
        join({end(foot, shoulder, 0.3281F), end(shoulder, top, 0.3281F),
              opposite(join({end(foot, shoulder, 0.7187F), end(shoulder, top, 0.7187F)})), flank(foot, shoulder),
              flank(shoulder, top),
              quad(on_top(-top.x, top.y), on_top(-top.x, -top.y), on_top(top.x, -top.y), on_top(top.x, top.y)),
              opposite(join({flank(shoulder, top), flank(foot, shoulder)}))}),
        45);
}

}  // namespace quorvash
