#pragma once

namespace quorvash {

class Player;

/// One pad's say over a player. The left stick walks relative to his aim, and the right one turns that aim.
void joystick_con(Player& player, int slot);

}  // namespace quorvash
