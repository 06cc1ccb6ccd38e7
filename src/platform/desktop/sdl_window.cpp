/*
 * Opens a window with an OpenGL 3.3 core context and converts between the window's points and its
 * drawable's pixels. The constructor starts SDL's video part, sets the context's attributes,
 * creates the window and then the context, and throws when it ends up without a display or a
 * context. `size` answers in pixels, while SDL takes window sizes and pointer positions in points,
 * so `move_pointer` and `tallest_screen` scale by the ratio of the two. The windowed size is
 * remembered on entering fullscreen and restored on leaving it.
 */
#include "platform/desktop/sdl_window.hpp"

#include <stdexcept>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/platform/platform.hpp"

namespace quorvash {
namespace {

constexpr Pixels usual_windowed_size{1280, 720};

[[noreturn]] void fail(std::string_view problem) {
    throw std::runtime_error{fmt::format("{} ({})", problem, SDL_GetError())};
}

SdlSubsystem start_video() {
    // The hints come before the video part starts, since SDL may read them while starting. The
    // second keeps a fullscreen window from being minimised when it loses the focus.
    SDL_SetHint(SDL_HINT_APP_NAME, window_title);
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    return SdlSubsystem{SDL_INIT_VIDEO};
}

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
bool fell_back_on_no_display() {
    // Needs the video part running: without it SDL returns null, from which no string_view can be
    // made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the environment variable SDL_VIDEODRIVER, so whoever asks for such a
    // driver by name still gets it.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Rect bounds_of(int display) {
    // These values stand when SDL cannot give the bounds, as for the index -1 that
    // SDL_GetWindowDisplayIndex returns on failure.
    SDL_Rect bounds{0, 0, usual_windowed_size.x, usual_windowed_size.y};
    SDL_GetDisplayBounds(display, &bounds);
    return bounds;
}

void set_icon(SDL_Window* window, Picture& icon) {
    // The surface borrows the icon's pixels, which must outlive it. SDL_SetWindowIcon makes its
    // own copy, so the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * sizeof(Colour), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

SdlWindow::SdlWindow(Picture icon, MessageBoxes& boxes) : boxes{boxes}, video{start_video()} {
    if (!video) fail("There is no display to open a window on.");
    if (fell_back_on_no_display()) throw std::runtime_error{"There is no display to open a window on."};

    // SDL applies these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const SDL_Rect screen = bounds_of(0);
    // A 1024 by 768 screen gives a windowed size of 1024 by 720.
    windowed_size = glm::min(usual_windowed_size, Pixels{screen.w, screen.h});
    window.reset(SDL_CreateWindow(
        window_title, screen.x, screen.y, screen.w, screen.h,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_FULLSCREEN_DESKTOP));
    // Without a window there is no context either, so the one check below covers both failures.
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) fail("The game needs OpenGL 3.3, which this computer's graphics driver does not offer.");

    // Waiting for the screen paces the pictures without tearing. Where the driver cannot, the game paces them.
    waits_for_screen = SDL_GL_SetSwapInterval(1) == 0;
    set_icon(window.get(), icon);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StopTextInput();  // Or an input method would swallow the walking keys.
}

int SdlWindow::tallest_screen() const {
    int points = size_in_points().y;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display)
        points = std::max(points, bounds_of(display).h);
    // Applies this window's density to the tallest display, multiplying first to keep the integer
    // division exact for longer: 1080 points, with a window of 720 points and 1440 pixels, give
    // 1080 * 1440 / 720 = 2160.
    return points * size().y / size_in_points().y;
}

Pixels SdlWindow::size() const {
    Pixels pixels;
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    // Never below 1, since `move_pointer` divides by this size.
    return glm::max(pixels, 1);
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test covers desktop fullscreen too.
bool SdlWindow::fullscreen() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN; }

void SdlWindow::set_fullscreen(bool wanted) {
    if (wanted == fullscreen()) return;
    // The window is sized here as well, since without a window manager nobody else would do it.
    const SDL_Rect screen = bounds_of(SDL_GetWindowDisplayIndex(window.get()));
    const auto centre_at_size = [&](Pixels size) {
        SDL_SetWindowSize(window.get(), size.x, size.y);
        // On a 1920 by 1080 screen, a 1280 by 720 window goes 320 points right of and 180 below
        // the screen's corner.
        SDL_SetWindowPosition(window.get(), screen.x + (screen.w - size.x) / 2, screen.y + (screen.h - size.y) / 2);
    };
    if (wanted) {
        // Must be read before the resizing below, or the screen's size would be remembered
        // instead.
        windowed_size = size_in_points();
        centre_at_size({screen.w, screen.h});
    }
    SDL_SetWindowFullscreen(window.get(), wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!wanted) centre_at_size(windowed_size);
}

void SdlWindow::move_pointer(Vec2 pixel) {
    if (SDL_GetKeyboardFocus() != window.get()) return;  // The pointer is another program's now.
    const Vec2 point = pixel * Vec2{size_in_points()} / Vec2{size()};
    SDL_WarpMouseInWindow(window.get(), rounded(point.x), rounded(point.y));
}

ScreenTiming SdlWindow::timing() const {
    SDL_DisplayMode mode{};
    // The index is -1 when SDL cannot tell the window's display, and then the first display is
    // asked. A refresh rate of 0 means unknown.
    const bool known = SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window.get())), &mode) == 0;
    return {.refresh_rate = known ? mode.refresh_rate : 0.0, .waits_for_screen = waits_for_screen};
}

Pixels SdlWindow::size_in_points() const {
    Pixels points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    return points;
}

}  // namespace quorvash
