#pragma once

#include <string>

#include "engine/platform/host.hpp"
#include "engine/platform/window.hpp"

namespace quorvash {

/// Some stores forbid a game to end itself.
bool platform_can_quit(const Host& host);
/// Whether fullscreen is a setting there.
bool is_windowed_os(const Host& host);
bool platform_has_touchscreen(const Host& host);

// Neither waits for the player. "#" breaks a line.
void show_notice(Window& window, std::string text);
QuestionId ask_yes_or_no(Window& window, std::string question);

}  // namespace quorvash
