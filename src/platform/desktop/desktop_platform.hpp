#pragma once

#include <memory>

#include "engine/platform/platform.hpp"

namespace quorvash {

struct Content;

/// The real machine: a window, its input, OpenGL, OpenAL and the user's save folder. Only one can exist at a time.
class DesktopPlatform {
public:
    /// Throws ContentError for an image or a sound that is missing or broken, and std::runtime_error when there can be
    /// no window.
    explicit DesktopPlatform(const Content& content);
    ~DesktopPlatform();

    Platform devices();

    /// Whether the shaders, which are prepared over the first frames, and the images expected so far are all ready.
    bool warmed_up() const;

private:
    struct Devices;
    std::unique_ptr<Devices> owned;
};

}  // namespace quorvash
