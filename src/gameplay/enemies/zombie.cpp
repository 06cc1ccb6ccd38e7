/*
 * Defines the common zombie, which leaves walking, targets and death to ParZombie and adds only
 * its right of way and its stopping distance.
 */
#include "gameplay/enemies/zombie.hpp"

#include "content_names.hpp"
#include "gameplay/enemies/spitting_zombies.hpp"

namespace quorvash {
namespace {

constexpr ZombieKind common{
    .variants = {Image::spr_zombie_1, Image::spr_zombie_2, Image::spr_zombie_3}, .spawned_scale = 0.6, .full_scale = 1};
constexpr float arms_length = 12;

}  // namespace

Zombie::Zombie() : ParZombie{common} {}

bool Zombie::yields_to(const ParZombie& other) const { return walks_upright(other); }

// It stops within 12 of the target's centre, measured for the next begin step. In defence
// `too_close` stays false, so it keeps pushing.
void Zombie::look_at_target() { too_close = !state().play.in_defence() && centre_distance_to(target()) < arms_length; }

bool walks_upright(const ParZombie& zombie) {
    return dynamic_cast<const Zombie*>(&zombie) || dynamic_cast<const ZombieRanged*>(&zombie);
}

}  // namespace quorvash
