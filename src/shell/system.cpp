/*
 * Answers what the host system allows, and wraps the few renderer and window calls that depend on
 * it or on the game's own text format. The answers come from the system's kind, except that touch
 * is asked of the device on Android and of a host flag on two Windows systems.
 */
#include "shell/system.hpp"

#include "engine/platform/android_services.hpp"

namespace quorvash {
namespace {

// Turns every "#" into a break, so a message cannot show the sign itself.
std::string with_line_breaks(std::string text) {
    std::ranges::replace(text, '#', '\n');
    return text;
}

}  // namespace

bool platform_can_quit(const Host& host) {
    return host.os != Os::ios && host.os != Os::windows_8_native && host.os != Os::windows_universal;
}

bool is_windowed_os(const Host& host) {
    return host.os == Os::windows || host.os == Os::gnu_linux || host.os == Os::macos ||
           host.os == Os::windows_universal;
}

bool platform_has_touchscreen(const Host& host) {
    switch (host.os) {
        // On Android host.android must be set, as it is used here unchecked.
        case Os::android: return host.android->has_touch_screen();
        case Os::windows_universal:
        case Os::windows_8_native: return host.store_touchscreen;
        case Os::windows_phone:
        case Os::ios: return true;
        default: return false;
    }
}

void use_passthrough_shader(Renderer& renderer, const Host& host) {
    const bool store =
        host.os == Os::windows_universal || host.os == Os::windows_8_native || host.os == Os::windows_phone;
    if (!store) renderer.set_passthrough_shader();
}

void use_default_shading(Renderer& renderer, const Host& host) {
    if (host.os != Os::old_macos) renderer.reset_shader();
}

void show_notice(Window& window, std::string text) { window.show_message(with_line_breaks(std::move(text))); }

// Returns the question's id, not the answer.
QuestionId ask_yes_or_no(Window& window, std::string question) {
    return window.ask(with_line_breaks(std::move(question)));
}

}  // namespace quorvash
