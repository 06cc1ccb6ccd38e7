#pragma once

namespace quorvash {

class Player;

/// The keys walk by the map's directions, and the mouse aims and fires.
void mouse_controls(Player& player);

/// These work for player 1 whatever he walks with.
void weapon_and_turret_keys(Player& player);

}  // namespace quorvash
