#pragma once

#include <memory>

#include "engine/platform/input_snapshot.hpp"
#include "platform/desktop/sdl_subsystem.hpp"

namespace quorvash {

/// Turns SDL's events into the states of pads. A pad takes the lowest free slot, and keeps it while it is plugged in.
class Pads {
public:
    explicit Pads(std::vector<PadState>& states) : states{states} {}

    void handle(const SDL_Event& event);
    void set_button_threshold(int slot, float threshold) { thresholds[slot] = threshold; }

private:
    using Controller = std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>;

    SdlSubsystem sdl{SDL_INIT_GAMECONTROLLER};
    std::vector<PadState>& states;
    std::vector<Controller> controllers;
    std::map<int, float> thresholds;

    /// From -1 to 1.
    static float deflection(Sint16 value);

    void plug(int device);
    void set_button(int slot, int button, bool down);
    void set_axis(int slot, int axis, float value);

    // Beside the standard controls, each system has its own numbers for a pad's buttons and axes, by which the game
    // knows the layouts of some pads.
    static int raw_button_count(SDL_Joystick* joystick);
    void set_raw(int slot, const SDL_Event& event);
    /// -1 for a device that is in no slot.
    int slot_of(SDL_JoystickID id) const;
};

}  // namespace quorvash
