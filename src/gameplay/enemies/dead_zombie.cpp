/*
 * Lays a body down turned towards the nearest player, leaves it for a while and then fades it out,
 * with both waiting during a pause.
 */
#include "gameplay/enemies/dead_zombie.hpp"

#include "gameplay/player/player.hpp"
#include "world/floor.hpp"

namespace quorvash {
namespace {

constexpr float lying_height = 7;
constexpr double fade_step = 0.05;

}  // namespace

void DeadZombie::on_create() {
    depth = depths::decals;
    set_sprite(picture);
    set_angle(heading_to(nearest_player()));
    const WoodFloor* planks = scene().at<WoodFloor>(position()).first();
    // The random part keeps most overlapping bodies from being drawn at exactly the same height.
    lift = planks && planks->z > 0 ? 1.5f + random().real(1) : random().real(2);
}

void DeadZombie::step() {
    if (paused() || --frames_to_lie > 0) return;
    if (at_most(opacity, 0)) destroy();
    opacity -= fade_step;
}

void DeadZombie::draw(Canvas& canvas) const {
    draw_soft(canvas, {.height = lying_height + lift, .angle = angle(), .colour = get_shade().faded(opacity)});
}

}  // namespace quorvash
