/*
 * Draws the shared pieces of the screens: text with an edge, bars, badges and the choice of level
 * pictures. Layers go from back to front, so the order of the canvas calls decides what stays
 * visible.
 */
#include "shell/ui/drawing.hpp"

namespace quorvash {

// Two dark copies, one pixel down and one to either side, go under the text.
void draw_text_shadowed(Canvas& canvas, std::string_view text, Vec2 at, const TextStyle& style) {
    TextStyle shadow = style;
    shadow.colour = black.faded(0.8);
    canvas.text(text, at + Vec2{-1, 1}, shadow);
    canvas.text(text, at + Vec2{1, 1}, shadow);
    canvas.text(text, at, style);
}

void draw_text_outlined(Canvas& canvas, std::string_view text, Vec2 at, const TextStyle& style) {
    TextStyle edge = style;
    edge.colour = black;
    for (const Vec2 side : {Vec2{-1, -0.25}, {0, -1}, {1, -0.25}, {0, 1}}) canvas.text(text, at + side, edge);
    draw_text_shadowed(canvas, text, at, style);
}

void draw_bar_outlined(Canvas& canvas, const Rect& area, double amount, const BarColours& colours) {
    // An amount of 25 fills a quarter of the width, in a colour a quarter of the way from empty to
    // full. Amounts below 0 or above 100 are held at the ends, so the fill stays inside the
    // outline.
    const double share = std::clamp(amount / 100, 0.0, 1.0);
    Rect filled = area;
    filled.right = area.left + area.width() * share;

    // In the 3D world each layer needs a height of its own.
    canvas.rectangle(area.grown(1), black);
    canvas.rectangle(area, colours.back, 0.5);
    if (share > 0) canvas.rectangle(filled, colours.empty.towards(colours.full, share), 1);
}

// Both sheets use the same frame number, so their pictures must follow the order of Badge.
void draw_badge(Canvas& canvas, Badge badge, bool earned, Vec2 at, float scale) {
    canvas.sprite(earned ? Image::spr_badges : Image::spr_badges_red, at,
                  {.frame = static_cast<int>(badge), .scale = scale});
}

Image levels_sprite(GameMode mode, bool survival_mode) {
    if (mode == GameMode::missions) return Image::spr_levels_missions;
    if (mode == GameMode::defence) return Image::spr_levels_defence;
    return survival_mode ? Image::spr_levels_survival : Image::spr_levels_onslaught;
}

}  // namespace quorvash
