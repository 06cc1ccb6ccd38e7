#pragma once

namespace quorvash {

class Player;

/// One pad's say over a player. The left stick walks relative to his aim, and the right one turns that aim.
void joystick_con(Player& player, int slot);
/// How far the pad's right stick turns his aim in a step.
double stick_turn(const Player& player, int slot);

}  // namespace quorvash
