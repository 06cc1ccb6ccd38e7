#include "app/frame_clock.hpp"

#include <algorithm>
#include <thread>

#include "engine/platform/platform.hpp"

namespace quorvash {

void FrameClock::wait_for_next_frame() {
    constexpr auto frame_time = std::chrono::nanoseconds{std::chrono::seconds{1}} / frames_per_second;
    // Counting from when the last frame was due, not from when it began, keeps oversleeping from adding up.
    due = std::max(due + frame_time, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due);
}

}  // namespace quorvash
