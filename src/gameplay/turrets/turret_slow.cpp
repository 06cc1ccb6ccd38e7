/*
 * Sends a new ray at each visible enemy in range on every unpaused step, with no reload in
 * between. A ray ends at the first solid or enemy, or when its timer runs out.
 */
#include "gameplay/turrets/turret_slow.hpp"

#include "content_names.hpp"
#include "gameplay/enemies/zombie_bomb.hpp"

namespace quorvash {
namespace {

constexpr float range = 200;
constexpr float ray_speed = 23;
// Ten frames at speed 23 carry a ray about 230, just past the turret's range of 200.
constexpr int ray_frames = 10;

}  // namespace

void TurretSlow::end_step() {
    visible_if_close();
    if (paused()) return;
    for (const ParEnemy& enemy : scene().within<ParEnemy>(*this, range)) {
        if (dynamic_cast<const ZombieBomb*>(&enemy) || !sees(enemy)) continue;
        // With several enemies, the turret is left facing the last one served.
        direction = heading_to(enemy);
        scene().create<SlowingRay>(position(), direction);
    }
}

void SlowingRay::on_create() {
    depth = depths::shots;
    set_sprite(Image::spr_slowing_ray);
    set_angle(direction);
    speed = ray_speed;
    life.start(ray_frames);
}

void SlowingRay::collide() {
    // Solids are tested first, so a ray touching both a wall and an enemy slows nobody.
    if (scene().touching<ParSolid>(*this).any()) return destroy();
    if (ParEnemy* enemy = scene().touching<ParEnemy>(*this).first()) {
        enemy->slow_down();
        destroy();
    }
}

void SlowingRay::draw(Canvas& canvas) const { draw_soft(canvas, {.frame = 1, .height = 16, .angle = angle()}); }

}  // namespace quorvash
