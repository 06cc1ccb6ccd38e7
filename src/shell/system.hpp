#pragma once

#include <string>

#include "engine/platform/host.hpp"
#include "engine/platform/renderer.hpp"
#include "engine/platform/window.hpp"

namespace quorvash {

/// Some stores forbid a game to end itself.
bool platform_can_quit(const Host& host);
/// Whether fullscreen is a setting there.
bool is_windowed_os(const Host& host);
bool platform_has_touchscreen(const Host& host);

/// Binds the pass-through shader, except on the store systems that do without it.
void use_passthrough_shader(Renderer& renderer, const Host& host);
/// Puts back the default shading, except on the old macOS that has none to put back.
void use_default_shading(Renderer& renderer, const Host& host);

// Neither waits for the player. "#" breaks a line.
void show_notice(Window& window, std::string text);
QuestionId ask_yes_or_no(Window& window, std::string question);

}  // namespace quorvash
