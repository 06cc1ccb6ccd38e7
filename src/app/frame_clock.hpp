#pragma once

#include <chrono>

namespace quorvash {

/// Paces the game at its fixed rate, whatever the screen's.
class FrameClock {
public:
    /// Sleeps until the next frame is due. Time lost in a stall stays lost: the game never hurries to catch up.
    void wait_for_next_frame();

private:
    std::chrono::steady_clock::time_point due = std::chrono::steady_clock::now();
};

}  // namespace quorvash
