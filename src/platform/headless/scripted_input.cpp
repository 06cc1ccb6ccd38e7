/*
 * Copies the next snapshot out at each poll, then clears its changes but keeps writing to the same
 * one.
 */
#include "platform/headless/scripted_input.hpp"

namespace quorvash {

void ScriptedInput::plug_pad(int slot, std::string description, int button_count, int axis_count) {
    // Slots skipped over get default pads.
    if (slot >= std::ssize(next.pads)) next.pads.resize(slot + 1);
    next.pads[slot] = {true, std::move(description), button_count, axis_count};
}

const InputSnapshot& ScriptedInput::poll() {
    ++frames_polled;
    current = next;
    next.forget_changes();
    return current;
}

}  // namespace quorvash
