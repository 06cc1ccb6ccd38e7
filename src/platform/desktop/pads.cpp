#include "platform/desktop/pads.hpp"

#include <optional>

#include <fmt/core.h>

namespace quorvash {
namespace {

constexpr float usual_threshold = 0.5;

/// The game asks for select by this raw number on Linux. Few pads have such a button, so Back answers for it.
constexpr ControlCode raw_select = 16;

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
        default: return {};
    }
}

/// In SDL's order.
constexpr std::array axis_controls{PadControl::axis_lh, PadControl::axis_lv,   PadControl::axis_rh,
                                   PadControl::axis_rv, PadControl::trigger_l, PadControl::trigger_r};

/// Gives a pad that SDL does not know the layout most such pads have. Sensors and pedals are left alone.
void guess_layout(int device) {
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    if (!joystick) return;
    if (SDL_JoystickNumAxes(joystick) >= 2 && SDL_JoystickNumButtons(joystick) >= 4) {
        SDL_JoystickGUID make = SDL_JoystickGetGUID(joystick);
        make.data[2] = make.data[3] = 0;  // A checksum of the name, which SDL leaves out when it looks a layout up.
        std::array<char, 33> guid{};
        SDL_JoystickGetGUIDString(make, guid.data(), guid.size());
        SDL_GameControllerAddMapping(
            fmt::format("{},*,a:b0,b:b1,x:b2,y:b3,leftshoulder:b4,rightshoulder:b5,lefttrigger:b6,righttrigger:b7,"
                        "back:b8,start:b9,leftstick:b10,rightstick:b11,dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,"
                        "leftx:a0,lefty:a1,rightx:a2,righty:a3",
                        guid.data())
                .c_str());
    }
    SDL_JoystickClose(joystick);
}

}  // namespace

void Pads::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_JOYDEVICEADDED: plug(event.jdevice.which); break;
        case SDL_JOYDEVICEREMOVED:
            if (const int slot = slot_of(event.jdevice.which); slot >= 0) {
                controllers[slot].reset();
                states[slot] = {};
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const int slot = slot_of(event.cbutton.which); slot >= 0)
                set_button(slot, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const int slot = slot_of(event.caxis.which); slot >= 0)
                set_axis(slot, event.caxis.axis, std::max(-1.f, event.caxis.value / float{SDL_JOYSTICK_AXIS_MAX}));
            break;
    }
}

void Pads::plug(int device) {
    if (slot_of(SDL_JoystickGetDeviceInstanceID(device)) >= 0) return;
    if (!SDL_IsGameController(device)) guess_layout(device);
    Controller controller{SDL_GameControllerOpen(device), SDL_GameControllerClose};
    if (!controller) return;

    const auto slot = std::ranges::find(states, false, &PadState::connected) - states.begin();
    if (slot == std::ssize(states)) {
        states.emplace_back();
        controllers.emplace_back(nullptr, SDL_GameControllerClose);
    }
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller.get());
    const char* name = SDL_GameControllerName(controller.get());
    states[slot] = {.connected = true,
                    .description = name ? name : "",
                    .button_count = SDL_JoystickNumButtons(joystick),
                    .axis_count = SDL_JoystickNumAxes(joystick)};
    controllers[slot] = std::move(controller);
}

void Pads::set_button(int slot, int button, bool down) {
    const auto control = control_of_button(button);
    if (control) states[slot].buttons[standard_code(*control)].set(down);
    if (control == PadControl::select) states[slot].buttons[raw_select].set(down);
}

void Pads::set_axis(int slot, int axis, float value) {
    const PadControl control = axis_controls.at(axis);
    states[slot].axes[standard_code(control)] = value;
    if (control != PadControl::trigger_l && control != PadControl::trigger_r) return;
    const float threshold = thresholds.contains(slot) ? thresholds.at(slot) : usual_threshold;
    states[slot].buttons[standard_code(control)].set(value > 0 && value >= threshold);
}

int Pads::slot_of(SDL_JoystickID id) const {
    const auto found = std::ranges::find_if(controllers, [&](const Controller& controller) {
        return controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get())) == id;
    });
    return found == controllers.end() ? -1 : found - controllers.begin();
}

}  // namespace quorvash
