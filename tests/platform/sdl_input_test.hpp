/*
 * Holds what the input tests share. Events go into SDL's own queue and pads are SDL's virtual
 * ones, so SdlInput reads them as it would real ones. Nothing shows in the snapshot before poll()
 * renews it, and key() and button() read from that snapshot. They give a state as three flags,
 * which the tests compare with the named combinations.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/desktop/sdl_input.hpp"
#include "support/test_content.hpp"

// SDL's input as the desktop platform reads it, with events sent to it and pads plugged in by the test.
namespace quorvash::input_testing {

constexpr auto changes(const ButtonState& button) { return std::tuple{button.pressed, button.held, button.released}; }

// The flags are pressed, held and released. A tap has gone down and up within one frame, so it is
// pressed and released but not held.
constexpr std::tuple idle{false, false, false}, pressed{true, true, false}, held{false, true, false},
    released{false, false, true}, tapped{true, false, true};

class Input : public testing::Test {
protected:
    // Declared before input, which is built on it; a test asks its questions here and finds the
    // answers in the snapshot.
    MessageBoxes boxes{test_content()};
    SdlInput input{boxes};
    InputSnapshot seen;

    void poll() { seen = input.poll(); }
    auto key(Key code) { return changes(seen.keys[static_cast<int>(code)]); }
    auto button(int slot, ControlCode code) { return changes(seen.pads.at(slot).buttons[code]); }

    // SDL_PushEvent copies the event into the queue, so the address of a parameter will do.
    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void send_key(Uint32 type, SDL_Keycode key, SDL_Scancode place = SDL_SCANCODE_UNKNOWN, bool repeat = false) {
        send({.key = {.type = type, .repeat = repeat, .keysym = {.scancode = place, .sym = key}}});
    }
    static void tap(SDL_Keycode key, SDL_Scancode place = SDL_SCANCODE_UNKNOWN) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) send_key(type, key, place);
    }
};

class PadInput : public Input {
    void SetUp() override {
        // Skipping in SetUp() keeps the test body from running, since the tests count on the first
        // slot being free.
        if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real pad would take the first slot";
    }
};

/// What a virtual joystick says it is.
struct PadMake {
    const char* name = "Virtual Pad";
    Uint16 buttons = 15;
    Uint16 axes = 6;
    Uint16 hats = 0;
    SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
};

/// One of SDL's virtual joysticks, plugged in for as long as it lives.
struct VirtualPad {
    SDL_Joystick* joystick;

    // attach() returns a device index, which is what SDL_JoystickOpen takes.
    explicit VirtualPad(const PadMake& make = {}) : joystick{SDL_JoystickOpen(attach(make))} {}
    VirtualPad(const VirtualPad&) = delete;
    ~VirtualPad() {
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            // Device indices shift as pads come and go, while the instance id stays, so the index
            // is looked up anew.
            if (SDL_JoystickGetDeviceInstanceID(device) == SDL_JoystickInstanceID(joystick))
                SDL_JoystickDetachVirtual(device);
        }
        SDL_JoystickClose(joystick);
    }

    void set_button(int button, bool down) const {
        SDL_JoystickSetVirtualButton(joystick, button, down);
        // Carries the change out at once. Without it, a press and release before the same poll()
        // would leave only the last state, and no tap.
        SDL_JoystickUpdate();
    }
    void set_axis(int axis, Sint16 value) const {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
        SDL_JoystickUpdate();
    }
    void set_hat(int hat, Uint8 value) const {
        SDL_JoystickSetVirtualHat(joystick, hat, value);
        SDL_JoystickUpdate();
    }

private:
    static int attach(const PadMake& make) {
        const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                  .type = static_cast<Uint16>(make.type),
                                                  .naxes = make.axes,
                                                  .nbuttons = make.buttons,
                                                  .nhats = make.hats,
                                                  .name = make.name};
        return SDL_JoystickAttachVirtualEx(&description);
    }
};

}  // namespace quorvash::input_testing
