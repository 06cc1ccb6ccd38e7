/*
 * Moves the system pointer over a real SDL window and checks that SdlInput reports it at exactly
 * that pixel. The window system answers late, so focus and position are both polled through
 * soon().
 */
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/desktop/sdl_input.hpp"
#include "platform/desktop/sdl_window.hpp"
#include "support/test_content.hpp"

namespace quorvash {
namespace {

/// A window is shown, given the keys and moved a moment after it is asked.
bool soon(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    for (auto waited = 0ms; waited < 5s; waited += 10ms) {
        if (done()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

TEST(Window, TheSystemPointerGoesWhereTheGameMovesIt) {
    MessageBoxes boxes{test_content()};
    std::optional<SdlWindow> window;
    try {
        window.emplace(Picture{Pixels{16}}, boxes);
    } catch (const std::runtime_error& error) {
        // Where no window can be opened, the test is skipped and does not fail.
        GTEST_SKIP() << error.what();
    }
    SdlInput input{boxes};
    // The comma drops the reading, so the focus alone decides.
    ASSERT_TRUE(soon([&] { return input.latest(), SDL_GetKeyboardFocus() != nullptr; }));

    const Vec2 seam{window->size().x / 2.f, 100};
    window->move_pointer(seam);
    EXPECT_TRUE(soon([&] { return input.latest().pointers[0].pixel == seam; }))
        << input.latest().pointers[0].pixel.x << ", " << input.latest().pointers[0].pixel.y;
}

}  // namespace
}  // namespace quorvash
