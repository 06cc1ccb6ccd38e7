/*
 * Fits the screen space into the window and converts points both ways, all on the basis of
 * `picture`, so ports and points agree.
 */
#include "engine/graphics/views.hpp"

namespace quorvash {

Rect Views::picture(Pixels window) const {
    const Vec2 screen = screen_size();
    // The smaller ratio wins, so both sides fit: 640 by 480 in a 1280 by 720 window gives 1.5, not
    // 2.
    const float zoom = std::min(window.x / screen.x, window.y / screen.y);
    const Pixels shown{std::max(1, rounded(screen.x * zoom)), std::max(1, rounded(screen.y * zoom))};
    return Rect::at((window - shown) / 2, shown);
}

Rect Views::port(int view, Pixels window) const {
    const Rect whole = picture(window);
    const auto edge = [&](int index) { return whole.left + rounded(whole.width() * index / count); };
    return {edge(view), whole.top, edge(view + 1), whole.bottom};
}

Vec2 Views::to_screen(Vec2 window_point, Pixels window) const {
    const Rect whole = picture(window);
    return (window_point - whole.corner()) * screen_size() / whole.size();
}

Vec2 Views::to_window(Vec2 screen_point, Pixels window) const {
    const Rect whole = picture(window);
    return whole.corner() + screen_point * whole.size() / screen_size();
}

}  // namespace quorvash
