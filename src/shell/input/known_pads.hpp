#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/platform/input_snapshot.hpp"

namespace quorvash {

/// The controls that a pad has somewhere else than the standard layout does.
using PadChanges = std::vector<std::pair<PadControl, ControlCode>>;

/// A pad is known by all three of these, exactly: blanks and capitals too.
struct KnownPad {
    int button_count;
    int axis_count;
    std::string_view description;
    PadChanges changes;
    PadChanges once_ready;  ///< Axes that read -1 until they have been moved, and would steer by themselves till then.
};

std::span<const KnownPad> windows_pads();
std::span<const KnownPad> macos_pads();

/// For a pad whose layout Android does not know.
PadChanges unmapped_android_changes(std::string_view description);
/// For a pad whose layout it does know.
PadChanges mapped_android_changes(std::string_view description, bool joysticks_are_mapped);

}  // namespace quorvash
