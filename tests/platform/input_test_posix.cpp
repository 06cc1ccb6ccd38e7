/*
 * Checks that a tap of a pad's back button can also be read at button number 16 on this platform.
 */
#include "platform/sdl_input_test.hpp"

namespace quorvash {
namespace {

using namespace input_testing;

TEST_F(PadInput, BackAnswersForTheSelectThatLinuxAsksForByNumber) {
    const VirtualPad pad;
    poll();
    for (const bool down : {true, false}) pad.set_button(SDL_CONTROLLER_BUTTON_BACK, down);
    poll();
    EXPECT_EQ(button(0, 16), tapped);
}

}  // namespace
}  // namespace quorvash
