#pragma once

#include "engine/platform/input_snapshot.hpp"
#include "engine/platform/platform.hpp"

namespace quorvash {

/// Input that a test or a tool writes. Whatever is set arrives with the next frame.
class ScriptedInput final : public InputSource {
public:
    InputSnapshot next;
    std::map<int, float> button_thresholds;

    void set_key(int code, bool down) { next.keys.at(code).set(down); }
    void set_pad_button(int slot, ControlCode code, bool down) { next.pads.at(slot).buttons[code].set(down); }
    void set_pad_axis(int slot, ControlCode code, float value) { next.pads.at(slot).axes[code] = value; }

    void plug_pad(int slot, std::string description = "Gamepad", int button_count = 15, int axis_count = 6);
    void unplug_pad(int slot) { next.pads.at(slot) = {}; }

    const InputSnapshot& poll() override;
    const InputSnapshot& latest() override { return next; }
    void set_button_threshold(int pad_slot, float threshold) override { button_thresholds[pad_slot] = threshold; }

    /// The frames that have been polled: the headless platform's only clock.
    int frames() const { return frames_polled; }

private:
    InputSnapshot current;
    int frames_polled = 0;
};

}  // namespace quorvash
