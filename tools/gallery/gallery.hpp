#pragma once

#include <filesystem>

#include "driver/arena.hpp"
#include "platform/desktop/offscreen_display.hpp"

namespace quorvash {

/// The machine that a picture is taken on.
struct Machine {
    Pixels window{1280, 720};
    Os os = Os::gnu_linux;
};

/// The largest screen that the art is made for.
inline constexpr Pixels ultra_hd{3840, 2160};

/// Pictures of the real game through the real renderer. A picture's name is "folder/name", and each gets a driver of
/// its own, not yet launched. One that the filter leaves out costs nothing; one that throws is reported.
class Gallery {
public:
    Gallery(std::filesystem::path folder, std::string filter);

    /// Saves what the window shows after `pose`.
    void photograph(const std::string& name, const std::function<void(Arena&)>& pose, const Machine& machine = {});
    /// Saves a picture that `make` puts together from snapshots.
    void compose(const std::string& name, const std::function<Picture(Arena&)>& make, const Machine& machine = {});
    /// Draws a frame, at the size that the driver's window has now.
    Picture snapshot(Driver& driver);

    int made() const { return pictures; }
    int failed() const { return failures; }

private:
    std::filesystem::path folder;
    std::string filter;
    OffscreenDisplay display;
    int pictures = 0;
    int failures = 0;
};

/// Launches the game at a scene; a level is played to just after its briefing, in its mission's weather or at midday.
void enter(Driver& driver, SceneId scene);
void leave_briefing(Driver& driver);

std::vector<SceneId> all_scenes();
}  // namespace quorvash
