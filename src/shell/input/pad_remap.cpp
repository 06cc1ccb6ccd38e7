/*
 * Works out each slot's control codes anew from the host and the pad in that slot, for
 * PadRemap::code to look up later. A slot starts from the standard layout, then at most one branch
 * of remap lays changes over it: Android's lists, the Windows or macOS table, or a lone select.
 * Only axis_ready outlives a remap.
 */
#include "shell/input/pad_remap.hpp"

#include "engine/platform/android_services.hpp"

namespace quorvash {
namespace {

/// Windows keeps the slots below this for pads with the standard layout.
constexpr int first_raw_windows_slot = 4;
constexpr ControlCode raw_select = 16;
constexpr float macos_button_threshold = 0.11;

}  // namespace

void PadRemap::remap_gamepads(const Platform& platform, const InputSnapshot& input, int last_slot) {
    slots.resize(last_slot + 1);
    for (int number = 0; number <= last_slot; ++number) slots[number].remap(number, input.pad(number), platform);
}

// A slot beyond the last remap_gamepads call, or a negative one, has no controls.
ControlCode PadRemap::code(int slot, PadControl control) const {
    return slot >= 0 && slot < std::ssize(slots) ? slots[slot].codes[static_cast<int>(control)] : no_control;
}

void PadRemap::Slot::remap(int number, const PadState& pad, const Platform& platform) {
    for (int control = 0; control < pad_control_count; ++control) codes[control] = standard_code(PadControl{control});
    // Carried over from earlier remaps while the pad stays connected. Unplugging clears it, so the
    // next pad has to move its axes first.
    axis_ready &= pad.connected;

    const Host& host = platform.host;
    if (!host.pads_supported) return;
    if (host.is_macos()) platform.input.set_button_threshold(number, macos_button_threshold);

    if (host.android) {
        const std::string& name = pad.description;
        apply(host.android->gamepad_is_mapped(name)
                  ? mapped_android_changes(name, host.android->gamepad_joysticks_are_mapped(name))
                  : unmapped_android_changes(name));
    } else if (host.os == Os::windows && number >= first_raw_windows_slot) {
        apply_known(windows_pads(), pad);
    } else if (host.is_macos() && host.raw_pad_numbering) {
        apply_known(macos_pads(), pad);
    } else if (host.is_macos() || host.os == Os::gnu_linux) {
        apply({{PadControl::select, raw_select}});
    }
}

void PadRemap::Slot::apply(const PadChanges& changes) {
    for (const auto& [control, code] : changes) codes[static_cast<int>(control)] = code;
}

void PadRemap::Slot::apply_known(std::span<const KnownPad> table, const PadState& pad) {
    const auto known = std::ranges::find_if(table, [&](const KnownPad& row) {
        return row.button_count == pad.button_count && row.axis_count == pad.axis_count &&
               row.description == pad.description;
    });
    if (known == table.end()) return;
    apply(known->changes);

    if (known->once_ready.empty()) return;
    // Latches: the listed axes must all differ from -1 in one call, but once they have, pushing
    // one back to -1 does not undo it.
    axis_ready |=
        std::ranges::all_of(known->once_ready, [&](const auto& change) { return pad.axis(change.second) != -1; });
    if (axis_ready) apply(known->once_ready);
}

}  // namespace quorvash
