#include "app/picture_clock.hpp"

#include <algorithm>
#include <thread>

namespace quorvash {
namespace {

std::chrono::nanoseconds period_of(double rate) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>{1 / rate});
}

}  // namespace

double PictureClock::next_picture() {
    const Clock::time_point now = Clock::now();
    const ScreenTiming screen = window.timing();
    const bool screen_paces = screen.waits_for_screen && screen_may_wait;
    if (screen_paces) notice_a_screen_that_does_not_wait(now);

    // Counting from when the last picture was due, not from when it began, keeps oversleeping from adding up, and a
    // stall's time is not made up for with a burst of pictures.
    due = std::max(due + period_of(screen_paces ? fastest_rate : rate()), now);
    std::this_thread::sleep_until(due);
    return std::chrono::duration<double>{due - start}.count();
}

double PictureClock::rate() const {
    const double reported = window.timing().refresh_rate;
    return std::clamp(reported > 0 ? reported : usual_rate, 1.0, fastest_rate);
}

/// Some drivers accept the wish to wait for the screen and then do not.
void PictureClock::notice_a_screen_that_does_not_wait(Clock::time_point now) {
    constexpr int pictures_to_count = 60;
    constexpr double least_share_of_the_period = 0.6;
    if (++pictures_counted < pictures_to_count) return;
    const double seconds = std::chrono::duration<double>{now - count_start}.count();
    screen_may_wait = seconds >= pictures_to_count * least_share_of_the_period / rate();
    pictures_counted = 0;
    count_start = now;
}

}  // namespace quorvash
