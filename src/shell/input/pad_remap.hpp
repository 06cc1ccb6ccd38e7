#pragma once

#include "engine/platform/platform.hpp"
#include "shell/input/known_pads.hpp"

namespace quorvash {

/// Which of a pad's buttons and axes serves as which control, for every slot.
class PadRemap {
public:
    /// Starts each slot up to `last_slot` afresh, so that pads can be swapped at any time.
    void remap_gamepads(const Platform& platform, const InputSnapshot& input, int last_slot);

    ControlCode code(int slot, PadControl control) const;

private:
    struct Slot {
        std::array<ControlCode, pad_control_count> codes{};
        bool axis_ready = false;

        void remap(int number, const PadState& pad, const Platform& platform);
        void apply(const PadChanges& changes);
        void apply_known(std::span<const KnownPad> table, const PadState& pad);
    };

    std::vector<Slot> slots;
};

}  // namespace quorvash
