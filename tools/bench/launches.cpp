/*
 * Times programs from outside, as child processes, by what they print or by what the X screen
 * shows. The bare window tells of itself with a printed line, while the game is known to have
 * drawn when the painted desktop colour is gone from the screen. The two take turns, and each is
 * killed before the other starts. The memory figures wait for a line that comes after the work,
 * and then read the peak of a child that is still alive.
 */
#include "bench/launches.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "bench/process.hpp"

namespace quorvash {
namespace {

using namespace std::chrono_literals;

constexpr int launches = 11;

// Goes by the running executable, so the working directory does not matter.
std::string built(const char* path_from_here) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / path_from_here;
}

/// Paints the desktop a colour that the game never shows. A window that opens over it has no background, so the colour
/// stays until a frame is presented.
class ScreenWatch {
public:
    ScreenWatch() {
        if (!display) throw std::runtime_error{"cannot open the display"};
        XSetWindowBackground(display.get(), desktop(), magenta);
    }

    void await_desktop() const { await(true); }
    void await_frame() const { await(false); }

private:
    static constexpr unsigned long magenta = 0xff00ff;

    std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};

    Window desktop() const { return DefaultRootWindow(display.get()); }

    bool shows_desktop() const {
        // The last row, so that all of a frame has arrived.
        const int bottom = DisplayHeight(display.get(), 0) - 1;
        // An image of the root window includes the windows that lie over it, so one pixel tells
        // whether the game has covered the desktop.
        XImage* image = XGetImage(display.get(), desktop(), 0, bottom, 1, 1, AllPlanes, ZPixmap);
        const bool shows = XGetPixel(image, 0, 0) == magenta;
        XDestroyImage(image);
        return shows;
    }

    void await(bool desktop_shown) const {
        // A new background is not painted by itself, so the desktop is cleared first. The request
        // goes out with the first XGetImage, which waits for an answer.
        if (desktop_shown) XClearWindow(display.get(), desktop());
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (shows_desktop() != desktop_shown) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error{"the screen never changed"};
            // Adds about a millisecond at most to a launch, besides the time to fetch the pixel.
            std::this_thread::sleep_for(1ms);
        }
    }
};

}  // namespace

Comparison time_launches() {
    const ScreenWatch screen;
    Comparison times;
    std::optional<Process> process;
    for (int launch = 0; launch < launches; ++launch) {
        times.floor.time([&] { process.emplace(std::vector{built("bare_window")}).read_line(); });
        process.reset();
        // The killed window may linger on the screen for a moment. Without this wait its pixels
        // would pass for the game's first frame.
        screen.await_desktop();
        times.figure.time([&] {
            process.emplace(std::vector{built("../quorvash-tembrile")});
            screen.await_frame();
        });
        process.reset();
    }
    return times;
}

double bare_window_memory() {
    Process process{{built("bare_window")}};
    // Passes over "open", so that the peak includes the frames.
    while (process.read_line() != "done") {
    }
    return process.peak_mebibytes();
}

double fight_memory() {
    Process process{{built("bench"), be_measured}};
    process.read_line();
    return process.peak_mebibytes();
}

}  // namespace quorvash
