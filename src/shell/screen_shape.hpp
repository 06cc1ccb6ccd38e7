#pragma once

namespace quorvash {

constexpr float view_height = 480;

/// The width of the grid that menus are laid out on. It stays in the middle of a wider screen.
constexpr float design_width = 640;

// Past these shapes the picture is shown with bars.
constexpr float narrowest_screen = 1.333;
constexpr float widest_view = 1.9;

}  // namespace quorvash
