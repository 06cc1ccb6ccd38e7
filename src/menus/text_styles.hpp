#pragma once

#include "content_names.hpp"
#include "engine/graphics/canvas.hpp"

namespace quorvash {

constexpr TextStyle plain_text{.font = Font::fnt_text};
constexpr TextStyle centred_text{.font = Font::fnt_text, .align = Align::centre};
constexpr TextStyle plain_heading{.font = Font::fnt_header_2};
constexpr TextStyle centred_heading{.font = Font::fnt_header_2, .align = Align::centre};

/// How far below the top margin a screen's own content begins.
constexpr float below_title = 36;

/// With a scale for each axis in place of the style's own.
void draw_text_stretched(Canvas& canvas, std::string_view text, Vec2 at, Vec2 scale, TextStyle style);

}  // namespace quorvash
