/*
 * Plugs pads of a given description, button count and axis count into a bare game and checks which
 * codes, glyphs, names and device counts it derives from them, along with key codes and the input
 * mode on Android. The host and the Android flags are set before the launch that is to see them,
 * and with_pad then plugs, launches and runs one frame. Results are read from the game's input or
 * from the device state.
 */
#include <gtest/gtest.h>

#include "bare_game.hpp"

namespace quorvash {
namespace {

using enum PadControl;

// A case that gives only a name gets 15 buttons and 6 axes; the counts are spelled out where they
// decide the match.
struct Pad {
    const char* description;
    int buttons = 15;
    int axes = 6;
};

// Launches on every call, so a test can change a platform flag and call it again on the same
// driver.
const Input& with_pad(BareGame& driver, int slot, const Pad& pad) {
    driver.platform.input.plug_pad(slot, pad.description, pad.buttons, pad.axes);
    return driver.launch().run().game().input;
}

/// Every control that is not listed must keep its standard code.
void expect_layout(const Input& input, int slot, const std::map<PadControl, ControlCode>& changes) {
    for (int index = 0; index < pad_control_count; ++index) {
        const PadControl control{index};
        // An empty map therefore demands the standard layout throughout.
        EXPECT_EQ(input.control_code(slot, control),
                  changes.contains(control) ? changes.at(control) : standard_code(control))
            << "control " << index;
    }
}

TEST(PadRemap, FollowsTheSystemTheSlotAndTheExactPad) {
    struct Case {
        Host host;
        int slot;
        Pad pad;
        std::map<PadControl, ControlCode> changes;
    };
    const Host windows{.os = Os::windows};
    const Host raw_macos{.os = Os::macos, .raw_pad_numbering = true};
    // The neighbouring rows differ in one respect at a time. On Windows the same pad is remapped
    // in slot 4 but not in slot 3, and in slot 4 one axis or one button fewer is enough to lose
    // the match. On macOS the same adapter gets other codes depending on raw_pad_numbering.
    const Case cases[]{
        {{.os = Os::gnu_linux}, 4, {"Sony DualShock 4", 20, 6}, {{select, 16}}},
        {{.os = Os::gnu_linux, .pads_supported = false}, 0, {"Gamepad"}, {}},
        {windows, 3, {"Sony DualShock 4", 20, 6}, {}},
        {windows, 4, {"Sony DualShock 4", 20, 6}, {{select, 19}}},
        {windows, 4, {"Sony DualShock 4", 20, 5}, {}},
        {windows, 4, {"Sony DualShock 4", 19, 6}, {}},
        {windows, 4, {"USB Gamepad", 10, 5}, {}},
        {raw_macos, 0, {"Mayflash Wiimote PC Adapter", 48, 24}, {{select, 5}, {shoulder_r, no_control}}},
        {raw_macos, 4, {"Dual Box WII", 20, 4}, {}},
        {{.os = Os::macos}, 0, {"Mayflash Wiimote PC Adapter", 48, 24}, {{select, 16}}},
        {{.os = Os::old_macos}, 0, {"Gamepad"}, {{select, 16}}},
        {{.os = Os::ios}, 0, {"Gamepad"}, {}},
        {{.os = Os::windows_universal}, 4, {"Sony DualShock 4", 20, 6}, {}},
        {{.os = Os::windows_8_native}, 4, {"Sony DualShock 4", 20, 6}, {}},
        {{.os = Os::windows_phone}, 4, {"Sony DualShock 4", 20, 6}, {}},
    };
    // The trace gives the row's index, counted from 0, as many rows share a description.
    for (int number = 0; const auto& [host, slot, pad, changes] : cases) {
        SCOPED_TRACE(number++);
        BareGame driver;
        driver.platform.host = host;
        expect_layout(with_pad(driver, slot, pad), slot, changes);
        // A host without pad support reports the slot as empty even though a pad was plugged in.
        EXPECT_EQ(driver.game().input.pad_connected(slot), host.pads_supported);
        // Button thresholds are set on macOS hosts and must stay untouched on the others.
        EXPECT_EQ(driver.platform.input.button_thresholds.contains(slot), host.is_macos());
    }
}

TEST(PadRemap, OnAndroidDependsOnWhatTheSystemKnowsOfThePad) {
    BareGame driver{Os::android};
    // Select is moved even while Android knows both the pad and its sticks.
    expect_layout(with_pad(driver, 0, {"Old Xbox pad"}), 0, {{select, 27}});

    driver.platform.android.joysticks_mapped = false;
    // Without mapped joysticks this pad's right stick moves as well, while the plain one below
    // keeps its standard axes. The description thus decides the sticks, but not select.
    expect_layout(with_pad(driver, 0, {"Old Xbox pad"}), 0, {{select, 27}, {axis_rh, 27}, {axis_rv, 28}});
    expect_layout(with_pad(driver, 0, {"Gamepad"}), 0, {{select, 27}});

    driver.platform.android.pads_mapped = false;
    EXPECT_EQ(with_pad(driver, 0, {"Gamepad"}).control_code(0, face1), 2);
    const Input& input = with_pad(driver, 0, {"HuiJia  USB GamePad"});
    EXPECT_EQ(input.control_code(0, face3), 8);
    // On this pad the code that is normally the left stick's horizontal axis feeds the right
    // stick. The push must show up there and leave the left stick at zero.
    driver.platform.input.set_pad_axis(0, standard_code(axis_lh), 1);
    driver.run();
    EXPECT_EQ(input.left_stick(0), Vec2{});
    EXPECT_EQ(input.pad_axis_value(0, axis_rh), 1);
}

TEST(PadRemap, AnAxisThatRestsAtItsEndWaitsUntilItHasMoved) {
    BareGame driver{Os::macos};
    driver.platform.host.raw_pad_numbering = true;
    driver.launch();
    ScriptedInput& devices = driver.platform.input;
    // Sets two raw axes, runs two frames and returns the horizontal value of the right stick.
    // Plugging the same pad in again on each call does not restart the wait, as the last of the
    // four results shows.
    const auto turning_with = [&](float axis_4, float axis_5) {
        devices.plug_pad(0, "Core (Plus) Wired Controller", 14, 6);
        devices.set_pad_axis(0, 4, axis_4);
        devices.set_pad_axis(0, 5, axis_5);
        return driver.run(2).game().input.pad_axis_value(0, axis_rh);
    };
    EXPECT_EQ(turning_with(-1, -1), 0);
    // Axis 4 has moved, but axis 5 still rests at -1, so the value is held at 0. Once both have
    // left the end, 0.5 comes through, and a later -1 counts as a real push.
    EXPECT_EQ(turning_with(0.5, -1), 0);
    EXPECT_EQ(turning_with(0.5, 0), 0.5);
    EXPECT_EQ(turning_with(-1, -1), -1);

    devices.unplug_pad(0);
    // The game has to see the slot empty for the wait to start again; the same -1 then reads as 0.
    driver.run(2);
    EXPECT_EQ(turning_with(-1, -1), 0);
}

TEST(Pads, GetTheGlyphsOfTheirFamily) {
    // A bare PS3 is not enough for the shapes, and PS4 wins over Xbox in the same name. The
    // generic Wireless Controller is judged by system and counts together: 19 and 6 give shapes on
    // Windows but not on Linux, 14 and 64 on macOS but not on Windows.
    const std::tuple<Os, Pad, Image> cases[]{
        {Os::gnu_linux, {"PS3 Controller"}, Image::spr_pad_shapes},
        {Os::gnu_linux, {"PS3"}, Image::spr_pad_plain},
        {Os::gnu_linux, {"Sony Wireless Controller"}, Image::spr_pad_shapes},
        {Os::gnu_linux, {"PS4 to Xbox adapter"}, Image::spr_pad_shapes},
        {Os::gnu_linux, {"NVIDIA Controller v01.04"}, Image::spr_pad_letters},
        {Os::gnu_linux, {"Wireless Controller", 19, 6}, Image::spr_pad_plain},
        {Os::windows, {"Wireless Controller", 19, 6}, Image::spr_pad_shapes},
        {Os::windows, {"Wireless Controller", 14, 64}, Image::spr_pad_plain},
        {Os::macos, {"Wireless Controller", 14, 64}, Image::spr_pad_shapes},
    };
    for (const auto& [os, pad, glyphs] : cases) {
        SCOPED_TRACE(pad.description);
        BareGame driver{os};
        driver.platform.input.plug_pad(5, pad.description, pad.buttons, pad.axes);
        const auto& shown = driver.launch_at(SceneId::title).state().devices.gp_sprites;
        // A connected pad does not change the glyphs until it is used.
        EXPECT_EQ(shown[0], Image::spr_pad_plain);
        driver.tap(5, dpad_down);
        EXPECT_EQ(shown[0], glyphs);

        // In coop each player's own device decides, so the keyboard player gets the plain set
        // although pad 5 was the last one used.
        driver.state().play.coop = true;
        driver.state().devices.gp_1 = Devices::keyboard_and_mouse;
        driver.state().devices.gp_2 = 5;
        driver.run(2);
        EXPECT_EQ(shown, (std::array{Image::spr_pad_plain, glyphs}));
    }
}

TEST(Pads, AreLookedForUpToTheHighestConnectedSlotAndNotAtAllWithoutSlots) {
    struct Case {
        bool supported;
        int slots;
        std::vector<int> connected;
        int devices;
    };
    // The count is the highest connected slot plus one: slots 0 and 5 give 6, and slot 1 gives 2.
    // With slots but no pad it is still 1, and without slots or support it is 0.
    const Case cases[]{
        {true, 0, {}, 0}, {false, 6, {0, 5}, 0}, {true, 1, {}, 1}, {true, 8, {0, 5}, 6}, {true, 3, {1}, 2}};
    for (const auto& [supported, slots, connected, devices] : cases) {
        BareGame driver;
        driver.platform.host.pads_supported = supported;
        // The slots must exist before pads are plugged into them.
        driver.platform.input.next.pads.resize(slots);
        for (const int slot : connected) driver.platform.input.plug_pad(slot);
        EXPECT_EQ(driver.launch().run(2).state().devices.gamepad_devices, devices) << slots;
    }
}

TEST(Pads, HaveNamesFitToShow) {
    BareGame driver;
    EXPECT_EQ(with_pad(driver, 0, {"Xbox 360 Controller (XInput STANDARD GAMEPAD) "}).clean_controller_name(0),
              "XInput Gamepad");
}

TEST(Keys, AndroidHasItsOwnCodesExceptForTheArrows) {
    // Left keeps 37, while the other rows expect Android's own numbers, such as 51 for W.
    const std::pair<Key, int> codes[]{{Key::w, 51},       {Key::z, 54},         {Key::left, 37},
                                      {Key::digit_5, 12}, {Key::keypad_9, 153}, {Key::backspace, 67}};
    for (const auto& [key, code] : codes) EXPECT_EQ(key_code(key, Os::android), code);
}

TEST(Touch, TheInputModeFollowsAndroidsKindOfPointer) {
    BareGame driver{Os::android};
    const Devices& devices = driver.launch_at(SceneId::title).state().devices;
    EXPECT_EQ(devices.input_mode, InputMode::touch);
    EXPECT_TRUE(devices.has_touch);
    driver.tap(Key::down);
    EXPECT_EQ(devices.input_mode, InputMode::keys);
    driver.platform.android.pointer_kind = PointerKind::mouse;
    // Changing the kind of pointer is enough to switch the mode; the pointer itself neither moves
    // nor presses.
    driver.run(2);
    EXPECT_EQ(devices.input_mode, InputMode::mouse);
}

}  // namespace
}  // namespace quorvash
