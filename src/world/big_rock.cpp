/*
 * Gives the rock an invisible second solid that is created, moved and destroyed with it, and hides
 * the rock when it is both small enough and far from the players.
 */
#include "world/big_rock.hpp"

namespace quorvash {
namespace {

// Left, top, right and bottom, so the spur measures 162 by 88 at scale 1.
constexpr Rect spur_footprint{54, 47, 216, 135};
constexpr float largest_culled_scale = 1.5;
constexpr float culling_distance = 720;

}  // namespace

void BigRock::on_create() {
    SolidProp::on_create();
    spur = scene().create<ParSolid>(position());
    spur->visible = false;
    spur->set_angle(angle());
    spur->set_scale(scale());
    spur->set_shape(Shape::box(spur_footprint));
}

void BigRock::on_scene_start() {
    SolidProp::on_scene_start();
    // The spur was placed at creation and doesn't follow by itself if the rock has been moved
    // since.
    spur->move_to(position());
}

void BigRock::on_destroy() { spur->destroy(); }

void BigRock::end_step() {
    const auto is_near = [&](const auto& player) { return player && centre_distance_to(*player) < culling_distance; };
    // A rock at exactly 1.5 is still culled. Empty player places count as not near.
    visible = scale().x > largest_culled_scale || std::ranges::any_of(state().level.players, is_near);
}

}  // namespace quorvash
