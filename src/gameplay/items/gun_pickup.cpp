/*
 * Gives the weapon to every player first, then selects it for the taker, with a sound and a spoken
 * line.
 */
#include "gameplay/items/gun_pickup.hpp"

#include "gameplay/player/player.hpp"
#include "shell/sound/sounds.hpp"

namespace quorvash {

void GunPickup::on_taken(Player& taker) {
    for (Player& each : scene().all<Player>()) each.arsenal.give(weapon);
    taker.arsenal.select(weapon);
    sounds().play(Sound::snd_pickup);
    sounds().announce(kind_of(weapon).line);
}

}  // namespace quorvash
