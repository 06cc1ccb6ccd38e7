#pragma once

#include "engine/core/math.hpp"

namespace quorvash {

/// One view, or several of one size side by side. Together they are the screen space, which is shown as large as the
/// window allows, with bars where their shapes differ.
struct Views {
    Vec2 size{640, 480};
    int count = 1;

    Vec2 screen_size() const { return {size.x * count, size.y}; }

    /// Where the screen space lies in the window, in whole pixels.
    Rect picture(Pixels window) const;
    /// Where one view lies in the window, in whole pixels.
    Rect port(int view, Pixels window) const;

    Vec2 to_screen(Vec2 window_point, Pixels window) const;
    Vec2 to_window(Vec2 screen_point, Pixels window) const;
};

}  // namespace quorvash
