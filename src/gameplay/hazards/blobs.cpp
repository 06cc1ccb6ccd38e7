/*
 * Moves and ends the short-lived blobs, which disappear when their timer runs out, when they meet
 * a solid or when they touch a player.
 */
#include "gameplay/hazards/blobs.hpp"

#include "gameplay/player/player.hpp"

namespace quorvash {
namespace {

constexpr float spat_speed = 6.5;
constexpr float start_scale = 0.3;
constexpr float growth = 0.05;

}  // namespace

void Blob::spit(float heading) {
    direction = heading;
    speed = spat_speed;
}

void Blob::on_create() {
    depth = depths::shots;
    set_sprite(picture);
    set_scale(start_scale);
    life.start(17 + rounded(random().real(6)));
    direction = random().heading();
    set_angle(direction);
    speed = 2 + random().spread(0.3);
    friction = 0.05;
}

void Blob::step() {
    // From 0.3 it reaches full size in about 14 frames, before the shortest life of 17 is over.
    if (!paused()) set_scale(std::min(1.f, scale().x + growth));
}

void Blob::collide() {
    if (scene().touching<ParSolid>(*this).any()) destroy();
}

void Blob::draw(Canvas& canvas) const { draw_soft(canvas, {.height = 18, .scale = scale(), .angle = angle()}); }

void Blood::touch(Player& victim) {
    victim.hurt(touch_damage);
    // This comes on top of the contact damage: 0.8 + 0.8 by default, 0.8 + 2 when spat by a ranged
    // zombie.
    victim.hurt(my_damage);
    destroy();
}

void Web::touch(Player& victim) {
    victim.catch_in_web();
    destroy();
}

}  // namespace quorvash
