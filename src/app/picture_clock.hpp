#pragma once

#include <chrono>

#include "engine/platform/window.hpp"

namespace quorvash {

/// Paces the pictures in real time: the screen does, where it waits for each, and otherwise the clock sleeps to the
/// screen's rate. The steps keep their own rate whatever this one is.
class PictureClock {
public:
    static constexpr double usual_rate = 60;  ///< Where the screen does not say.
    static constexpr double fastest_rate = 240;

    explicit PictureClock(const Window& window) : window{window} {}

    /// Waits until the next picture is due, and says when that is, in seconds.
    double next_picture();

private:
    using Clock = std::chrono::steady_clock;

    const Window& window;
    Clock::time_point start = Clock::now();
    Clock::time_point due = start;
    bool screen_may_wait = true;
    int pictures_counted = 0;
    Clock::time_point count_start = start;

    double rate() const;
    void notice_a_screen_that_does_not_wait(Clock::time_point now);
};

}  // namespace quorvash
