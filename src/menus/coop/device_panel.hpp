#pragma once

#include "engine/platform/input_snapshot.hpp"
#include "shell/game_object.hpp"

namespace quorvash {

/// The pad button with which each player claims a place, or gives it up.
constexpr std::array claim_buttons{PadControl::face3, PadControl::face4};

/// The text with `value` in place of its "%%".
std::string filled_in(std::string text, std::string_view value);

/// For each player: the device claimed, and what to press to claim or give up one.
void draw_device_panel(Canvas& canvas, const GameObject& screen, Vec2 corner);

}  // namespace quorvash
