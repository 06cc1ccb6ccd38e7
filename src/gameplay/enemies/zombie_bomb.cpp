/*
 * Runs a cocoon that stays where it was placed and bursts when shot or approached. Everything is
 * decided in the end step, after the players have moved; the begin step only clears the colour of
 * a hurt.
 */
#include "gameplay/enemies/zombie_bomb.hpp"

#include "gameplay/player/player.hpp"

namespace quorvash {
namespace {

constexpr float shaking_distance = 60;
constexpr float bursting_distance = 30;

}  // namespace

void ZombieBomb::on_create() {
    depth = depths::actors;
    set_sprite(Image::spr_zombie_bomb);
    frame_speed = 0.3;
    animates_while_paused = true;
    hp = 75;
    direction = random().heading();
}

void ZombieBomb::begin_step() {
    if (!paused()) colour = white;
}

void ZombieBomb::end_step() {
    visible_if_close();
    if (paused()) return;
    const Player& nearest = nearest_player();
    shake = distance_to(nearest) < shaking_distance;
    // A clear line is needed for the approach alone, so a player behind a wall makes it shake
    // without bursting it.
    if (below(hp, 1) || (distance_to(nearest) < bursting_distance && clear_line_to(nearest))) burst();
}

void ZombieBomb::draw(Canvas& canvas) const {
    // The offset goes into the picture and leaves position() alone, so distances are not
    // disturbed.
    const Vec2 tremble = shake && !paused() ? canvas.random().offset(1) : Vec2{};
    draw_flat(canvas, sprite(), position() + tremble,
              {.frame = frame(), .height = 24, .angle = direction, .colour = get_shade(colour)});
}

}  // namespace quorvash
