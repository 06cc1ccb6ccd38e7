#include "platform/desktop/pads.hpp"

namespace quorvash {
namespace {

/// The game asks for select by this raw number on Linux. Few pads have such a button, so Back answers for it.
constexpr ControlCode raw_select = 16;

}  // namespace

int Pads::raw_button_count(SDL_Joystick* joystick) { return SDL_JoystickNumButtons(joystick); }

void Pads::set_raw(int slot, const SDL_Event& event) {
    if ((event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) &&
        event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK)
        states[slot].buttons[raw_select].set(event.cbutton.state == SDL_PRESSED);
}

}  // namespace quorvash
