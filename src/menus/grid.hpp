#pragma once

#include "shell/screen_shape.hpp"

namespace quorvash {

constexpr float grid_middle = design_width / 2;

/// The x of one of `count` columns of buttons, centred on the design grid. The gaps are narrow enough for the focus
/// to cross, and a button in the middle lies under both of the inner columns' probes.
constexpr float column_x(int column, int count, float spacing = 144) {
    return grid_middle + (column - (count - 1) / 2.f) * spacing;
}

}  // namespace quorvash
