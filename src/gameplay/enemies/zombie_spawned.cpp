/*
 * Holds a new zombie until the portal's animation ends and then releases it. The handle is tested
 * before each use, because the zombie can die first.
 */
#include "gameplay/enemies/zombie_spawned.hpp"

#include "content_names.hpp"

namespace quorvash {

void ZombieSpawned::on_create() {
    depth = depths::decals;
    set_sprite(Image::spr_zombie_spawned);
    frame_speed = 0.2;
}

void ZombieSpawned::on_animation_end() {
    if (master) master->finished_spawning = true;
    destroy();
}

void ZombieSpawned::step() {
    if (!paused() && master) master->direction = random().heading();
}

void ZombieSpawned::draw(Canvas& canvas) const {
    draw_soft(canvas, {.frame = frame(), .height = 3.5, .colour = get_shade()});
}

}  // namespace quorvash
