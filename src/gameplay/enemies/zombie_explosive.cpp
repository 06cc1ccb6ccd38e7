/*
 * Adds a separate hit box and a bursting death to the walking zombie. Its act() is empty, so
 * ParZombie's ordinary death is switched off and look_at_target() ends it in the end step instead.
 */
#include "gameplay/enemies/zombie_explosive.hpp"

#include "content_names.hpp"
#include "gameplay/enemies/mother_zombie.hpp"

namespace quorvash {
namespace {

constexpr ZombieKind explosive{
    .variants = {Image::spr_zombie_explosive_1, Image::spr_zombie_explosive_2, Image::spr_zombie_explosive_3},
    .spawned_scale = 0.6,
    .full_scale = 0.85,
    .drawn_scale = 0.85,
    .height = 24};
constexpr float belly_width = 36;
constexpr float bursting_distance = 28;

}  // namespace

ZombieExplosiveHitBox::ZombieExplosiveHitBox(ParEnemy& master) : master{master} {
    visible = false;
    set_shape(Shape::circle(belly_width));
    // The belly has its full size at once, 36 * 0.85 = 30.6, even while the zombie is still
    // growing.
    set_scale(explosive.full_scale);
}

ZombieExplosive::ZombieExplosive() : ParZombie{explosive} {}

void ZombieExplosive::on_create() {
    ParZombie::on_create();
    hit_box = scene().create<ZombieExplosiveHitBox>(position(), *this);
}

void ZombieExplosive::begin_step() {
    ParZombie::begin_step();
    hit_box->move_to(position());
}

// A baby is created at its mother's position and so touches her: it starts at full size, without a
// portal.
bool ZombieExplosive::rises_from_portal() const { return !scene().touching<MotherZombie>(*this).any(); }

void ZombieExplosive::look_at_target() {
    if (below(hp, 1) || (distance_to(target()) < bursting_distance && clear_line_to(target()))) burst();
}

}  // namespace quorvash
