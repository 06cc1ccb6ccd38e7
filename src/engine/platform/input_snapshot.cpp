#include "engine/platform/input_snapshot.hpp"

namespace quorvash {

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
