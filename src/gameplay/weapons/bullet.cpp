/*
 * Gives a shot its looks, speed and damage by the weapon that fired it, and decides what it hurts
 * and what stops it. The inherited collide() offers it the touched enemies first and then calls
 * hit_scenery(), as long as the shot is alive. A shot that has missed everything is removed in
 * end_step() once it is well outside the scene.
 */
#include "gameplay/weapons/bullet.hpp"

#include "gameplay/enemies/par_enemy.hpp"
#include "gameplay/hud/hud.hpp"
#include "shell/sound/sounds.hpp"
#include "world/crate.hpp"
#include "world/door.hpp"

namespace quorvash {
namespace {

constexpr float flying_height = 16;
/// As far past the scene's edge as any view can see.
constexpr float out_of_sight = 500;

struct BulletKind {
    Image sprite;
    double damage;
    float speed_spread = 0;
};

/// A turret's, or a weapon's.
constexpr BulletKind bullet_of(Weapon weapon) {
    // Has to come before kind_of(): none is 0, so row_of() would give -1 and at() would throw.
    if (weapon == Weapon::none) return {Image::spr_turret_bullet, 12};
    const WeaponKind& kind = kind_of(weapon);
    return {weapon == Weapon::shotgun ? Image::spr_pellet : Image::spr_bullet, kind.damage, kind.speed_spread};
}

}  // namespace

void Bullet::aim(float heading) {
    direction = heading;
    set_angle(heading);
}

void Bullet::on_create() {
    const BulletKind kind = bullet_of(fired_by);
    depth = depths::shots;
    set_sprite(kind.sprite);
    set_scale({2, 1});
    speed = shot_speed + random().spread(kind.speed_spread);
}

void Bullet::end_step() {
    // The margin lets a shot fly on for 500 units beyond the edge instead of vanishing in view.
    if (!Rect::at({}, scene().size).grown(out_of_sight).contains(position())) destroy();
}

void Bullet::draw(Canvas& canvas) const {
    const auto soft = canvas.with({.alpha_test = 1, .depth_write = false});
    canvas.sprite(sprite(), position(), {.height = flying_height - depth, .scale = scale(), .angle = angle()});
}

bool Bullet::stopped_by(const ParSolid& solid) const {
    // Penetration lets shots through crates only; every other solid stops them regardless.
    return !state().level.penetration || !dynamic_cast<const Crate*>(&solid);
}

void Bullet::hit_scenery() {
    for (ParSolid& solid : scene().touching<ParSolid>(*this)) {
        // A crate wears even when the shot goes on through it. The first solid that stops the shot
        // ends the loop, so those after it are untouched.
        if (auto* crate = dynamic_cast<Crate*>(&solid)) crate->wear();
        if (stopped_by(solid)) return destroy();
    }
    if (std::ranges::any_of(scene().touching<Door>(*this), &Door::shut)) destroy();
}

void Bullet::hit(ParEnemy& enemy) {
    // Its tip may stick out on the far side of the wall that is about to stop it.
    const auto covers = [&](const ParSolid& solid) {
        return stopped_by(solid) && solid.shape().crosses(previous_position(), enemy.position());
    };
    if (std::ranges::any_of(scene().touching<ParSolid>(*this), covers)) return;

    mark(enemy);
    // Damage comes off after mark(), so under one-shot kills hp is already -1 here and only falls
    // further.
    enemy.hp -= bullet_of(fired_by).damage;
    if (fired_by != Weapon::none) hud().charge_bar(fired_by);
    // Once destroyed, the shot fails the alive() test in collide(), so without penetration it
    // hurts one enemy at most.
    if (!state().level.penetration) destroy();
}

void TurretBullet::on_create() {
    Bullet::on_create();
    constexpr float heard_within = 350;
    constexpr float loudness = 9;
    // Falls from 1 beside a player to 0 at 350 units. With effects_volume at 1, the factor of 9
    // holds the gain at its cap of 1 until nearness drops below 1/9, at about 311 units.
    const float nearness = 1 - distance_to_nearest_player() / heard_within;
    if (nearness <= 0) return;
    sounds().play(Sound::snd_turret,
                  {.gain = std::min<float>(1, state().options.effects_volume * loudness * nearness)});
}

}  // namespace quorvash
