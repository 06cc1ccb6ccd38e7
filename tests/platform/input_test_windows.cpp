/*
 * Checks the layouts that PadRemap makes on Windows when five pads are plugged in. SdlInput fills
 * the snapshot at poll(), and laid_out() then has PadRemap work on that snapshot before it looks
 * up the control's code, so a poll has to come first.
 */
#include "platform/desktop/desktop_host.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/sdl_input_test.hpp"
#include "shell/input/pad_remap.hpp"

namespace quorvash {
namespace {

using namespace input_testing;

/// The game's layout of each pad, as it makes it on Windows from what this platform reports.
class WindowsPads : public PadInput {
protected:
    // Declared before platform, which is built from its parts.
    HeadlessPlatform headless{test_content()};
    const Platform platform{desktop_host(), headless.window, input, headless.renderer, headless.audio, headless.files};
    PadRemap remap;

    auto laid_out(int slot, PadControl control) {
        remap.remap_gamepads(platform, seen, static_cast<int>(seen.pads.size()) - 1);
        return button(slot, remap.code(slot, control));
    }
};

TEST_F(WindowsPads, FromTheFifthSlotAKnownPadAnswersByItsOwnButtonsAndHats) {
    struct Case {
        PadMake make;
        PadControl control;
        // Used when hat is centred; a case that moves the hat has -1 here.
        int button;
        Uint8 hat = SDL_HAT_CENTERED;
    };
    // As the table has them: the cross of the first is its button 11, and the second's hat comes after its 15 buttons.
    for (const auto& [make, control, button, hat] :
         {Case{{"PS3 Controller", 13, 4, 0, SDL_JOYSTICK_TYPE_UNKNOWN}, PadControl::face1, 11},
          Case{{"Wireless Controller", 15, 6, 1, SDL_JOYSTICK_TYPE_UNKNOWN}, PadControl::dpad_left, -1, SDL_HAT_LEFT},
          Case{{"Wireless Controller", 15, 6, 1, SDL_JOYSTICK_TYPE_UNKNOWN}, PadControl::face1, 1}}) {
        std::vector<std::unique_ptr<VirtualPad>> pads;
        // Four ordinary pads fill slots 0 to 3, so the one under test lands in slot 4. The vector
        // unplugs all five at the end of the round.
        for (int slot = 0; slot < 4; ++slot) pads.push_back(std::make_unique<VirtualPad>());
        pads.push_back(std::make_unique<VirtualPad>(make));
        poll();
        ASSERT_EQ(seen.pads.size(), 5);
        // A hat is reported as four more buttons: the second pad shows 15 + 4 * 1 = 19, and the
        // first, without a hat, 13.
        EXPECT_EQ(std::tuple(seen.pads[4].description, seen.pads[4].button_count, seen.pads[4].axis_count),
                  std::tuple(make.name, make.buttons + 4 * make.hats, make.axes));

        // Both pads get the same raw input, so a difference in the answers below comes from their
        // layouts.
        for (const VirtualPad* pad : {pads[3].get(), pads[4].get()}) {
            if (hat != SDL_HAT_CENTERED) {
                pad->set_hat(0, hat);
            } else {
                pad->set_button(button, true);
            }
        }
        poll();
        EXPECT_EQ(laid_out(4, control), pressed) << make.name;
        EXPECT_EQ(laid_out(3, control), idle) << "the fourth slot keeps the standard layout";
    }
}

}  // namespace
}  // namespace quorvash
