#pragma once

#include <initializer_list>

#include "engine/content/ids.hpp"
#include "shell/input/key_codes.hpp"
#include "shell/input/pad_remap.hpp"

namespace quorvash {

class Runtime;
struct Devices;

using Keys = std::initializer_list<Key>;
using PadControls = std::initializer_list<PadControl>;

/// This frame's keys, pointers and pads, in the game's terms. A question about several is true if it is for any.
class Input {
public:
    Input(Runtime& runtime, Devices& devices) : runtime{runtime}, devices{devices} {}

    /// A tap shorter than a frame counts as held for that frame.
    bool key_held(Keys keys) const { return any_of(keys).active(); }
    bool key_pressed(Keys keys) const { return any_of(keys).pressed; }
    bool key_released(Keys keys) const { return any_of(keys).released; }
    /// At rest on every other system.
    ButtonState android_key(AndroidKey key) const;
    /// Backspace, Escape, or Android's own Back.
    bool back_pressed() const;

    const PointerState& pointer(int number = 0) const;
    /// In the screen space, which spans all the views.
    Vec2 pointer_position(int number = 0) const;

    /// The slots to poll, from the highest down to 0.
    std::vector<int> pad_slots() const;
    bool pad_connected(int slot) const { return pad(slot).connected; }
    bool pad_button_held(int slot, PadControls controls) const { return any_of(slot, controls).active(); }
    bool pad_button_pressed(int slot, PadControls controls) const { return any_of(slot, controls).pressed; }
    bool pad_button_released(int slot, PadControls controls) const { return any_of(slot, controls).released; }
    float pad_axis_value(int slot, PadControl axis) const { return pad(slot).axis(remap.code(slot, axis)); }
    Vec2 left_stick(int slot) const {
        return {pad_axis_value(slot, PadControl::axis_lh), pad_axis_value(slot, PadControl::axis_lv)};
    }

    /// What the remap has chosen to serve as this control.
    ControlCode control_code(int slot, PadControl control) const { return remap.code(slot, control); }

    bool pad_is_playstation(int slot) const;
    bool pad_is_xbox(int slot) const;
    /// The sheet of glyphs that matches what is printed on the pad.
    Image gamepad_sprite(int slot) const;
    std::string clean_controller_name(int slot) const;

    /// Counts the pads, remaps them, and follows a change between touch and mouse.
    void refresh_devices();

private:
    Runtime& runtime;
    Devices& devices;
    PadRemap remap;

    const Host& host() const;
    const PadState& pad(int slot) const;
    ButtonState any_of(Keys keys) const;
    ButtonState any_of(int slot, PadControls controls) const;
    int gamepad_last() const;
};

}  // namespace quorvash
