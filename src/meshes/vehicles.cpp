/*
 * Builds two cars and a tractor. Each car is two open boxes that share a projection from above and
 * keep their flat normals. The tractor is joined from a box, wedges, wheels and two loose faces,
 * and its rounding is done inside single parts before they are joined, which keeps the edges
 * between parts sharp.
 */
#include <glm/common.hpp>

#include "meshes/builders.hpp"
#include "meshes/shapes.hpp"

namespace quorvash {

using namespace shapes;

namespace {

/// The texture is a view from above. `v_spread` widens what all but the body's foot take of it.
Mesh car(float cab_rear, float roof_rear, float v_spread) {
    const Mesh body = open_box(rectangle({-40, -20}, {40, 20}, 0), rectangle({-36, -18}, {36, 18}, 10));
    const Mesh cab = open_box(rectangle({cab_rear, -18}, {19, 18}, 10), rectangle({roof_rear, -16.2}, {7.6, 16.2}, 20));
    const auto from_above = [&](float u_shift_ahead) {
        // Copies what it uses, since `u_shift_ahead` is gone once from_above() returns.
        return [=](const Vertex& vertex) {
            const Vec3 at = vertex.position;
            // With a spread of 0.0156 the body's upper edge at y = 18 takes v = 0.95 + 0.0156 =
            // 0.9656, while its foot at y = 20 stays at 1.
            const float spread = at.z > 0 ? v_spread * glm::sign(at.y) : 0;
            return Vec2{0.5F + at.x / 80 + (at.x > 0 ? u_shift_ahead : 0), 0.5F + at.y / 40 + spread};
        };
    };
    return join({mapped(body, from_above(0)), mapped(cab, from_above(-0.0062F))});
}

Mesh tractor_hood() {
    const auto level = [](float back_x, float back_z, float front_z) {
        constexpr float front_x = 40.7675F;
        return Ring{
            {{back_x, -10, back_z}}, {{front_x, -8.1, front_z}}, {{front_x, 8.1, front_z}}, {{back_x, 10, back_z}}};
    };
    constexpr Region picture{{0.5195, 0}, {1, 0.4805}};
    // Each face arrives with uv from 0 to 1, which picture.at() shrinks into the region.
    return mapped(open_box(level(-3.25F, 21.5F, 16.515F), level(2, 44.5F, 32.715F)),
                  [&](const Vertex& vertex) { return picture.at(vertex.uv); });
}

/// Two wedges, back to back on the rear axle, rounded only where they meet.
Mesh tractor_body() {
    const Corner front{{15, 0, 20}, {0.4922, 0.2148}};
    const Corner back{{-40, 0, 20}, front.uv};
    const auto pair = [&](Vec3 from, Vec3 to) {
        const Corner first{from, {0.0078, 0.4805}};
        const Corner second{to, {0.0039, 0.0039}};
        return smooth(join({triangle(first, second, front), triangle(second, first, back)}));
    };
    // The side at -y lists its corners in the same order as the one at +y and would face inward,
    // hence the flip.
    return join({pair({-25, 15, 30}, {-25, -15, 30}), pair({-25, 15, 10}, {-25, 15, 30}),
                 flipped(pair({-25, -15, 10}, {-25, -15, 30}))});
}

/// A wheel's side that faces -y, with the disc that the texture's last quarter holds.
struct WheelSide {
    Corner hub;
    Ring rim;

    WheelSide(int corners, float radius, Corner centre, float first_angle)
        : hub(centre), rim(ring(corners, radius, centre.position, first_angle, {x_axis, z_axis})) {
        for (Corner& corner : rim) {
            // Dividing by the radius gives a unit vector, so wheels of either size cover an equal
            // disc of 0.22.
            const Vec3 way = (corner.position - hub.position) / radius;
            corner.uv = hub.uv + 0.22F * Vec2{way.x, -way.z};
        }
    }

    Mesh extruded(float width, std::size_t bottom_tread) const {
        Ring far_rim = rim;
        for (Corner& corner : far_rim) corner.position.y += width;
        const Mesh cap = fan(rim, hub);
        // Both rings face -y, so the tread has to run from the far rim to the near one to face
        // outward. The caps join after smoothing, which keeps the wheel's edges sharp.
        const Mesh tread = smooth(without_side(frustum(far_rim, rim), bottom_tread));
        return join({cap, placed(flipped(cap), move_by(width * y_axis)), tread});
    }
};

Mesh rear_wheel() {
    WheelSide side(7, 20, {{-25, 15, 20}, {0.7473, 0.7542}}, -13);
    side.rim[0].uv = {0.9688, 0.7969};
    side.rim[4].uv = {0.5313, 0.793};
    // Side 5 is centred at -13 + 5.5 * 360 / 7, about 270 degrees, which is straight down. The uv
    // changes must come before this call, as it copies the rim into the caps and the tread.
    return side.extruded(10, 5);
}

Mesh front_wheel() {
    WheelSide side(6, 10, {{35, 10, 10}, {0.7516, 0.7554}}, 0);
    side.rim[1].uv = {0.8555, 0.5586};
    side.rim[2].uv = {0.6484, 0.5586};
    // Side 4 of six spans 240 to 300 degrees, the bottom.
    return side.extruded(5, 4);
}

}  // namespace

Mesh build_mod_car() { return car(-36, -33.6F, 0); }

Mesh build_mod_car_2() { return car(-26, -13.6F, 0.0156F); }

Mesh build_mod_tractor() {
    const Mesh seat = triangle({{-22.5, 7.5, 37.5}, {0.6773, 0.3133}}, {{-22.5, -7.5, 37.5}, {0.6773, 0.1633}},
                               {{-10, 0, 35}, {0.8023, 0.2383}});
    const Mesh steering_wheel = quad({{-7.5, -6.25, 40}, {0.0117, 0.5156}}, {{2.5, -6.25, 50}, {0.4844, 0.5156}},
                                     {{2.5, 6.25, 50}, {0.4844, 0.9844}}, {{-7.5, 6.25, 40}, {0.0117, 0.9844}});
    // Wheels have a cap at both ends, so a move is enough for the other side: the rear one goes
    // from y = 15 to 25 to y = -25 to -15.
    return join({tractor_hood(), rear_wheel(), placed(rear_wheel(), move_by({0, -40, 0})), tractor_body(),
                 front_wheel(), placed(front_wheel(), move_by({0, -25, 0})), seat, steering_wheel});
}

}  // namespace quorvash
