#pragma once

#include <cstdint>

#include "engine/platform/platform.hpp"

namespace quorvash {

/// A screen's pictures in made-up time, at any rate, so that a test can present as a fast screen would.
class SteadyPictures {
public:
    /// Pictures a second. Set it before the first picture.
    int rate = frames_per_second;

    /// When the next picture is shown, in seconds.
    double next_picture() { return static_cast<double>(shown++) / rate; }

private:
    std::int64_t shown = 0;
};

}  // namespace quorvash
