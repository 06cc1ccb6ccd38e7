/*
 * Stretches text through a canvas transform.
 */
#include "menus/text_styles.hpp"

#include "engine/graphics/transform.hpp"

namespace quorvash {

void draw_text_stretched(Canvas& canvas, std::string_view text, Vec2 at, Vec2 scale, TextStyle style) {
    const auto stretched = canvas.with({.transform = placed_at({at, 0}, 0, {scale, 1})});
    // The transform already places and scales the text, so the style's own scale must not multiply
    // it again.
    style.scale = 1;
    canvas.text(text, {}, style);
}

}  // namespace quorvash
