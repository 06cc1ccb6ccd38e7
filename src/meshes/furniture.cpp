/*
 * Builds the indoor models from boxes, quads and polygons. The crate and the door keep the
 * coordinates that the box gives them, the desk and the terminal give their faces regions of the
 * texture, and the couch works its coordinates out from the finished shape.
 */
#include "meshes/builders.hpp"
#include "meshes/shapes.hpp"

namespace quorvash {

using namespace shapes;

namespace {

/// An upright side of the desk. Its top edge keeps just inside `picture`, which runs from the foot's first corner.
Mesh desk_side(Vec2 from, Vec2 to, Region picture) {
    constexpr float height = 22;
    // The sign follows the picture's direction, so that both corners move inward: a picture from u
    // = 0.5156 to 0 gets its top corners at 0.514 and 0.0016.
    const float inset = picture.from.x > picture.to.x ? -0.0016F : 0.0016F;
    return quad({{from, 0}, picture.from}, {{to, 0}, picture.at({1, 0})}, {{to, height}, picture.to - Vec2{inset, 0}},
                {{from, height}, picture.at({0, 1}) + Vec2{inset, 0}});
}

// The side toward -y is left out because the backrest covers it.
Mesh armrest(float left, float right) {
    const Ring top{
        {{left, -4.6875, 12.5}}, {{right, -4.6875, 12.5}}, {{right, 14.0625, 13.125}}, {{left, 14.0625, 13.125}}};
    return without_side(open_box(rectangle({left, -4.6875}, {right, 13.125}, 7.5F), top), BoxFace::minus_y);
}

// Projects the texture along the main axis of the normal: faces that look up use x and y, the
// others use their height for v. The sign of view.y mirrors u, so that the picture runs the same
// way seen from the front or from behind.
Vec2 couch_uv(const Vertex& vertex) {
    const Vec3 at = vertex.position;
    const Vec3 view = main_axis(vertex.normal);
    const float front_to_back = (at.y + 31.875F) / 56.25F;
    if (view == z_axis) return {front_to_back, (37.5F - at.x) / 75};
    const float v = (18.75F - at.z) / 37.5F;
    if (view.y != 0) return {(37.5F + view.y * at.x) / 75, v};
    return {view.x < 0 ? front_to_back : 1 - front_to_back, v};
}

}  // namespace

Mesh build_mod_crate() { return open_box({16, 16}, 30); }

Mesh build_mod_door() { return open_box({8, 8}, 28); }

Mesh build_mod_desk() {
    constexpr Region top_picture{{0.5181, 0.9944}, {-0.0025, 0.7244}};
    const Mesh top = mapped(model_floor_quad({-22, -13, 22}, {22, 13, 22}),
                            [&](const Vertex& vertex) { return top_picture.at(vertex.uv); });
    // The sides run counterclockwise seen from above, which turns them outward; swapping a side's
    // two ends would turn it inward.
    return join({
        desk_side({-22, -13}, {22, -13}, {{0.5156, 0.3281}, {0, 0.0016}}),
        desk_side({22, 13}, {-22, 13}, {{0.5156, 0.6875}, {0, 0.3766}}),
        desk_side({22, -13}, {22, 13}, {{0.875, 0.3281}, {0.6094, 0.0172}}),
        desk_side({-22, 13}, {-22, -13}, {{0.5938, 0.6875}, {0.875, 0.3766}}),
        top,
    });
}

Mesh build_mod_couch() {
    constexpr float seat_z = 7.5F;
    const Mesh base =
        open_box(rectangle({-30, -11.25}, {30, 11.25}, 0), rectangle({-31.25, -12.1875}, {31.25, 12.1875}, seat_z));
    const Mesh backrest = open_box(rectangle({-31.25, -12.1875}, {31.25, -4.6875}, seat_z),
                                   rectangle({-32.5, -14.0625}, {32.5, -3.75}, 16.875F));
    // Mapping comes before smoothing, because couch_uv chooses its projection by the normals of
    // the flat faces.
    return smooth(mapped(join({base, armrest(21.25F, 31.25F), armrest(-31.25F, -21.25F), backrest}), couch_uv));
}

Mesh build_mod_terminal() {
    // The side view, as y and z.
    constexpr Vec2 toe{13.5, 0};
    constexpr Vec2 lip{13.5, 15};
    constexpr Vec2 brow{-2.25, 24};
    constexpr Vec2 crown{-13.5, 24};
    constexpr Vec2 heel{-13.5, 0};

    // `picture` starts at +x on the edge `from`.
    const auto panel = [](Vec2 from, Vec2 to, Region picture) {
        return quad({{24, from}, picture.from}, {{-24, from}, picture.at({1, 0})}, {{-24, to}, picture.to},
                    {{24, to}, picture.at({0, 1})});
    };
    Ring profile;
    constexpr Region side_picture{{0.6063, 0.9937}, {0.8813, 0.6271}};
    for (const Vec2 point : {toe, lip, brow, crown, heel}) {
        // Scales the profile so that toe is (0, 0) and crown (1, 1) in the picture; lip then lies
        // at (0, 0.625).
        profile.push_back({{24, point}, side_picture.at((point - toe) / (crown - toe))});
    }
    const Mesh right_side = polygon(profile);

    return join({
        panel(lip, brow, {{1, 0.5938}, {0, 0}}),
        panel(heel, toe, {{0, 1}, {1, 0}}),
        panel(crown, heel, {{0.4688, 0.9844}, {0.9844, 0.625}}),
        panel(toe, lip, {{0, 1}, {1, 0.5938}}),
        right_side,
        placed(flipped(right_side), move_by({-48, 0, 0})),
        panel(brow, crown, {{0.4688, 0.5938}, {0.9844, 0.7914}}),
    });
}

}  // namespace quorvash
