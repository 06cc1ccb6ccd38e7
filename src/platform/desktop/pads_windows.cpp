#include "platform/desktop/pads.hpp"

namespace quorvash {
namespace {

/// On Windows a pad's raw buttons are its own from 0 and then four for each hat, in this order, and its raw axes are
/// its own from 0. The game's table of the pads that it knows in the slots from the fifth on reads them by these
/// numbers.
constexpr std::array hat_directions{SDL_HAT_UP, SDL_HAT_RIGHT, SDL_HAT_DOWN, SDL_HAT_LEFT};

}  // namespace

int Pads::raw_button_count(SDL_Joystick* joystick) {
    return SDL_JoystickNumButtons(joystick) + static_cast<int>(hat_directions.size()) * SDL_JoystickNumHats(joystick);
}

void Pads::set_raw(int slot, const SDL_Event& event) {
    PadState& pad = states[slot];
    switch (event.type) {
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: pad.buttons[event.jbutton.button].set(event.jbutton.state == SDL_PRESSED); break;
        case SDL_JOYHATMOTION: {
            const int first = SDL_JoystickNumButtons(SDL_GameControllerGetJoystick(controllers[slot].get())) +
                              static_cast<int>(hat_directions.size()) * event.jhat.hat;
            for (std::size_t way = 0; way < hat_directions.size(); ++way)
                pad.buttons[first + static_cast<int>(way)].set(event.jhat.value & hat_directions[way]);
            break;
        }
        case SDL_JOYAXISMOTION: pad.axes[event.jaxis.axis] = deflection(event.jaxis.value); break;
    }
}

}  // namespace quorvash
