/*
 * Declares the one function that paints the pause overlay on a canvas.
 */
#pragma once

namespace quorvash {

class Canvas;
class PauseOverlay;

void draw_pause_overlay(Canvas& canvas, const PauseOverlay& overlay);

}  // namespace quorvash
