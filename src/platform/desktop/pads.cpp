/*
 * Turns SDL's controller and joystick events into pad states. A device that is added goes to plug,
 * which opens it and gives it a slot; later events carry its instance id, which slot_of turns back
 * into that slot. Button and axis events then update the state under the standard codes, and
 * set_raw adds the system's own numbers. One slot number indexes both controllers and states, so
 * the two lists must grow together.
 */
#include "platform/desktop/pads.hpp"

#include <optional>

#include <fmt/core.h>

namespace quorvash {
namespace {

constexpr float usual_threshold = 0.5;

std::optional<PadControl> control_of_button(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadControl::face1;
        case SDL_CONTROLLER_BUTTON_B: return PadControl::face2;
        case SDL_CONTROLLER_BUTTON_X: return PadControl::face3;
        case SDL_CONTROLLER_BUTTON_Y: return PadControl::face4;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadControl::shoulder_l;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadControl::shoulder_r;
        case SDL_CONTROLLER_BUTTON_BACK: return PadControl::select;
        case SDL_CONTROLLER_BUTTON_START: return PadControl::start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadControl::stick_l;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadControl::stick_r;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadControl::dpad_up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadControl::dpad_down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadControl::dpad_left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadControl::dpad_right;
        // Buttons without a standard control give nothing, and set_button then leaves the state
        // alone.
        default: return {};
    }
}

/// In SDL's order.
constexpr std::array axis_controls{PadControl::axis_lh, PadControl::axis_lv,   PadControl::axis_rh,
                                   PadControl::axis_rv, PadControl::trigger_l, PadControl::trigger_r};

/// Gives a pad that SDL does not know the layout most such pads have. Sensors and pedals are left alone.
void guess_layout(int device) {
    // The device must be open before its axes and buttons can be counted. It is closed again
    // below, and plug opens it anew as a controller.
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    if (!joystick) return;
    if (SDL_JoystickNumAxes(joystick) >= 2 && SDL_JoystickNumButtons(joystick) >= 4) {
        SDL_JoystickGUID make = SDL_JoystickGetGUID(joystick);
        make.data[2] = make.data[3] = 0;  // A checksum of the name, which SDL leaves out when it looks a layout up.
        // A GUID of 16 bytes makes 32 hex digits, and one more place holds the closing zero.
        std::array<char, 33> guid{};
        SDL_JoystickGetGUIDString(make, guid.data(), guid.size());
        // In SDL's notation b0 is button 0, a0 is axis 0, and h0.4 is hat 0 pushed down, whose bit
        // is 4. The triggers are tied to buttons here, so their axes jump between rest and full
        // deflection.
        SDL_GameControllerAddMapping(
            fmt::format("{},*,a:b0,b:b1,x:b2,y:b3,leftshoulder:b4,rightshoulder:b5,lefttrigger:b6,righttrigger:b7,"
                        "back:b8,start:b9,leftstick:b10,rightstick:b11,dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,"
                        "leftx:a0,lefty:a1,rightx:a2,righty:a3",
                        guid.data())
                .c_str());
    }
    SDL_JoystickClose(joystick);
}

/// The pad that an event of its buttons or axes comes from.
std::optional<SDL_JoystickID> device_of(const SDL_Event& event) {
    // Each kind of event keeps its device id in its own member of the union, so the type decides
    // which member may be read.
    switch (event.type) {
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return event.cbutton.which;
        case SDL_CONTROLLERAXISMOTION: return event.caxis.which;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: return event.jbutton.which;
        case SDL_JOYHATMOTION: return event.jhat.which;
        case SDL_JOYAXISMOTION: return event.jaxis.which;
        default: return {};
    }
}

}  // namespace

// The lowest value is -32768, and divided by 32767 it falls just below -1, hence the limit.
float Pads::deflection(Sint16 value) { return std::max(-1.f, value / float{SDL_JOYSTICK_AXIS_MAX}); }

void Pads::handle(const SDL_Event& event) {
    // For this event alone, which is a device index that is good for opening. The other events
    // handled here carry an instance id, and the two must not be mixed up.
    if (event.type == SDL_JOYDEVICEADDED) return plug(event.jdevice.which);
    if (event.type == SDL_JOYDEVICEREMOVED) {
        if (const int slot = slot_of(event.jdevice.which); slot >= 0) {
            // The slot is emptied rather than erased, so the pads after it keep their numbers and
            // the next pad can take its place.
            controllers[slot].reset();
            states[slot] = {};
        }
        return;
    }

    const auto device = device_of(event);
    const int slot = device ? slot_of(*device) : -1;
    // Ends here for events of other kinds and for devices that hold no slot, such as one that
    // could not be opened as a controller.
    if (slot < 0) return;
    if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP)
        set_button(slot, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    if (event.type == SDL_CONTROLLERAXISMOTION) set_axis(slot, event.caxis.axis, deflection(event.caxis.value));
    // Gets raw joystick events as well as controller events, as each system picks out the kinds it
    // needs.
    set_raw(slot, event);
}

void Pads::plug(int device) {
    // A device that already holds a slot must not be opened again, or it would fill a second one.
    if (slot_of(SDL_JoystickGetDeviceInstanceID(device)) >= 0) return;
    // The guessed layout has to be in place before the open below, which fails for a device
    // without a mapping.
    if (!SDL_IsGameController(device)) guess_layout(device);
    Controller controller{SDL_GameControllerOpen(device), SDL_GameControllerClose};
    if (!controller) return;

    // Finds the first free slot: with pads in 0, 1 and 2, unplugging 1 makes the next pad take 1.
    // If none is free, the result equals the size and both lists grow by one.
    const auto slot = std::ranges::find(states, false, &PadState::connected) - states.begin();
    if (slot == std::ssize(states)) {
        states.emplace_back();
        controllers.emplace_back(nullptr, SDL_GameControllerClose);
    }
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller.get());
    // The name may be null, from which a std::string must not be built.
    const char* name = SDL_GameControllerName(controller.get());
    states[slot] = {.connected = true,
                    .description = name ? name : "",
                    .button_count = raw_button_count(joystick),
                    .axis_count = SDL_JoystickNumAxes(joystick)};
    controllers[slot] = std::move(controller);
}

void Pads::set_button(int slot, int button, bool down) {
    if (const auto control = control_of_button(button)) states[slot].buttons[standard_code(*control)].set(down);
}

void Pads::set_axis(int slot, int axis, float value) {
    // The table covers SDL's axes 0 to 5; at would throw for a number beyond them.
    const PadControl control = axis_controls.at(axis);
    states[slot].axes[standard_code(control)] = value;
    if (control != PadControl::trigger_l && control != PadControl::trigger_r) return;
    // A trigger is a button as well as an axis. At the usual 0.5 a raw value of 16384 counts as
    // down and 16383 does not. The test for more than 0 keeps a resting trigger up even if the
    // threshold is set to 0.
    const float threshold = thresholds.contains(slot) ? thresholds.at(slot) : usual_threshold;
    states[slot].buttons[standard_code(control)].set(value > 0 && value >= threshold);
}

int Pads::slot_of(SDL_JoystickID id) const {
    const auto found = std::ranges::find_if(controllers, [&](const Controller& controller) {
        // Emptied slots hold null and are passed over before SDL is asked for the id.
        return controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get())) == id;
    });
    return found == controllers.end() ? -1 : found - controllers.begin();
}

}  // namespace quorvash
