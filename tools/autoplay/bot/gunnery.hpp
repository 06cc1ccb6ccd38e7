#pragma once

#include "gameplay/enemies/par_enemy.hpp"
#include "gameplay/player/player.hpp"

namespace quorvash {

/// The best of the player's weapons against this target. Where it makes no odds, one whose turret bar wants filling.
Weapon choose_weapon(const Player& player, const ParEnemy* target);
/// The aim that hits the target with the weapon in hand, allowing for its movement.
float aim_at(const Player& player, const Object& target);
/// From how far the weapon in hand is best used on the target.
float fighting_distance(const Player& player, const ParEnemy& target);

}  // namespace quorvash
