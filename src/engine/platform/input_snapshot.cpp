/*
 * Looks up pads by slot and clears one frame's events while held buttons stay held.
 */
#include "engine/platform/input_snapshot.hpp"

namespace quorvash {

const PadState& InputSnapshot::pad(int slot) const {
    // Static, because the caller gets a reference that must outlast this call.
    static const PadState empty;
    return slot >= 0 && slot < std::ssize(pads) ? pads[slot] : empty;
}

void InputSnapshot::forget_changes() {
    for (auto& key : keys) key.forget_changes();
    for (auto& pointer : pointers) {
        pointer.left.forget_changes();
        pointer.right.forget_changes();
    }
    for (auto& pad : pads) {
        for (auto& [code, button] : pad.buttons) button.forget_changes();
    }
    answers.clear();
    os_paused = close_requested = false;
}

}  // namespace quorvash
