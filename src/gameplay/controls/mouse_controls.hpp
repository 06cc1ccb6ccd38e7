#pragma once

#include <optional>

namespace quorvash {

class Player;

/// The keys walk by the map's directions, and the mouse aims and fires.
void mouse_controls(Player& player);
/// The heading from the middle of his view to the pointer, while the mouse aims.
std::optional<float> mouse_aim(const Player& player);

/// These work for player 1 whatever he walks with.
void weapon_and_turret_keys(Player& player);

}  // namespace quorvash
