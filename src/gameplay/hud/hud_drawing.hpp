#pragma once

namespace quorvash {

class Canvas;
class Hud;

/// The whole display, over all the views.
void draw_hud(Canvas& canvas, const Hud& hud);

// Its larger parts.
void draw_minimap(Canvas& canvas, const Hud& hud);
void draw_touch_sticks(Canvas& canvas, const Hud& hud);
/// The buttons for a finger, or the same pictures as prompts with a key or a pad's button on them.
void draw_buttons(Canvas& canvas, const Hud& hud);

bool shows_crosshair(const Hud& hud);

}  // namespace quorvash
