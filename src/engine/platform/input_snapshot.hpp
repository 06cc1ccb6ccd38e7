#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/window.hpp"

namespace quorvash {

/// A button that goes down and up within one frame is both pressed and released.
struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;

    void set(bool down) {
        pressed |= down && !held;
        released |= !down && held;
        held = down;
    }

    /// Held now, or tapped too briefly to be seen held.
    bool active() const { return held || pressed; }
    void forget_changes() { pressed = released = false; }
};

/// The keys that the game reads, by their desktop codes. Android numbers most of them differently.
// clang-format off
enum class Key {
    backspace = 8, enter = 13, pause = 19, escape = 27, space = 32,
    left = 37, up, right, down,
    digit_1 = 49, digit_2, digit_3, digit_4, digit_5,
    a = 65, b, c, d, e, f, m = 77, n, p = 80, q, s = 83, v = 86, w, x, z = 90,
    keypad_2 = 98, keypad_3, keypad_4, keypad_5, keypad_6, keypad_7, keypad_8, keypad_9,
};

/// The controls of a standard pad. Faces 1 to 4 are the bottom, right, left and top button.
enum class PadControl {
    face1, face2, face3, face4, shoulder_l, shoulder_r, trigger_l, trigger_r, select, start, stick_l, stick_r,
    dpad_up, dpad_down, dpad_left, dpad_right, axis_lh, axis_lv, axis_rh, axis_rv,
};
// clang-format on

constexpr int pad_control_count = static_cast<int>(PadControl::axis_rv) + 1;

/// A pad's own number for a button or an axis, from 0, or the standard code of a control.
using ControlCode = int;

constexpr ControlCode no_control = -1;

constexpr ControlCode standard_code(PadControl control) {
    constexpr ControlCode above_every_raw_number = 1000;
    return above_every_raw_number + static_cast<int>(control);
}

struct PadState {
    bool connected = false;
    std::string description;
    int button_count = 0;
    int axis_count = 0;
    std::map<ControlCode, ButtonState> buttons;
    std::map<ControlCode, float> axes;  ///< From -1 to 1; right and down are positive.

    /// A control that the pad lacks is at rest.
    ButtonState button(ControlCode code) const { return buttons.contains(code) ? buttons.at(code) : ButtonState{}; }
    float axis(ControlCode code) const { return axes.contains(code) ? axes.at(code) : 0; }
};

/// The mouse, or one finger on a touchscreen.
struct PointerState {
    Vec2 pixel{};
    ButtonState left;
    ButtonState right;
};

struct Answer {
    QuestionId question{};
    bool yes = false;
};

/// Everything that the outside world tells one frame.
struct InputSnapshot {
    std::array<ButtonState, 256> keys{};  ///< By the host's key code.
    std::array<PointerState, 3> pointers{};
    std::vector<PadState> pads;  ///< By slot; a slot can be empty.
    std::vector<Answer> answers;
    bool os_paused = false;  ///< The system has taken the game away from the player since the last frame.
    bool close_requested = false;

    /// Any number can be asked for: what is no slot is empty.
    const PadState& pad(int slot) const;

    /// Keeps what is held, ready to gather the next frame's events.
    void forget_changes();
};

}  // namespace quorvash
