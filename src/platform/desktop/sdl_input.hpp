#pragma once

#include "engine/platform/platform.hpp"
#include "platform/desktop/message_boxes.hpp"
#include "platform/desktop/pads.hpp"

namespace quorvash {

/// Keyboard, mouse and pads. While a message box is up, it gets them in place of the game.
class SdlInput final : public InputSource {
public:
    explicit SdlInput(MessageBoxes& boxes) : boxes{boxes} {}

    const InputSnapshot& poll() override;
    const InputSnapshot& latest() override;
    void set_button_threshold(int pad_slot, float threshold) override {
        pads.set_button_threshold(pad_slot, threshold);
    }

private:
    SdlSubsystem sdl{SDL_INIT_EVENTS};
    MessageBoxes& boxes;
    InputSnapshot snapshot;  ///< Gathers the events until the next step.
    InputSnapshot given;     ///< What the step has.
    InputSnapshot behind_box;
    bool box_was_up = false;
    Pads pads{snapshot.pads};

    void handle(const SDL_Event& event);
    const InputSnapshot& give_to_box();
};

}  // namespace quorvash
