/*
 * Burns players by single flames, and keeps hay alight by creating such flames around it. The hay
 * does no harm itself; its flames do.
 */
#include "gameplay/hazards/fire.hpp"

#include "gameplay/player/player.hpp"

namespace quorvash {
namespace {

constexpr double burn_damage = 0.175;
constexpr float hay_flame_chance = 0.6;
constexpr float hay_flame_reach = 13;

}  // namespace

void Fire::on_create() {
    depth = depths::flames;
    set_sprite(Image::spr_fire);
    set_angle(random().heading());
    set_scale(0.5f + random().real(0.4));
    frame_speed = 1;
}

void Fire::draw(Canvas& canvas) const {
    draw_soft(canvas, {.frame = frame(), .height = 28, .scale = scale(), .angle = angle()});
}

void Fire::touch(Player& victim) {
    // A standing player is hurt again in each frame of contact, and the flame burns on.
    if (!victim.down()) return victim.hurt(burn_damage);
    // A fallen player smothers the flame, or he could never be revived beside it.
    state().level.not_hit = false;
    destroy();
}

void HayOnFire::on_create() {
    depth = depths::props;
    direction = random().heading();
    // The size changes the drawn model only; the shape below stays the same for every heap.
    size = 1 + random().real(0.3);
    set_shape(Shape::circle(32));
}

void HayOnFire::step() {
    // At this chance about six frames in ten add a flame, each of which ends by itself with its
    // animation.
    if (!paused() && random().chance(hay_flame_chance))
        scene().create<Fire>(position() + random().offset(hay_flame_reach));
}

void HayOnFire::draw(Canvas& canvas) const {
    draw_model(canvas, PropModel::mod_hay_pile, Image::txt_hay_pile,
               placed_at({position(), 0}, direction, Vec3{2.25, 2.25, 1.5} * size));
}

}  // namespace quorvash
