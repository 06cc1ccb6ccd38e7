/*
 * Alternates between a shot, which clears can_fire, and a repeating timer, which sets it again.
 * The timer runs on without a target, but waiting saves up no more than one shot.
 */
#include "gameplay/turrets/turret_ak.hpp"

#include "gameplay/enemies/par_enemy.hpp"
#include "gameplay/weapons/bullet.hpp"

namespace quorvash {
namespace {

constexpr int setting_up_frames = 5;
constexpr int reload_frames = 10;
constexpr int reload_frames_in_defence = 8;
constexpr float aim_error = 3;

}  // namespace

void TurretAk::on_create() {
    ParTurret::on_create();
    reload.start(setting_up_frames);
}

void TurretAk::end_step() {
    visible_if_close();
    if (paused() || !can_fire) return;
    if (const auto* target = first_enemy_in_sight()) {
        direction = heading_to(*target);
        // The error goes into the bullet alone, so the gun is drawn pointing straight at its
        // target.
        scene().create<TurretBullet>(position()).aim(direction + random().spread(aim_error));
        can_fire = false;
    }
}

void TurretAk::on_reloaded() {
    can_fire = true;
    reload.start(state().play.in_defence() ? reload_frames_in_defence : reload_frames);
}

// Takes the scene's order, not the nearest enemy, and gives null when none is in sight.
const ParEnemy* TurretAk::first_enemy_in_sight() const {
    for (const ParEnemy& enemy : scene().all<ParEnemy>()) {
        if (sees(enemy)) return &enemy;
    }
    return nullptr;
}

}  // namespace quorvash
