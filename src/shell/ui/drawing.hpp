#pragma once

#include "content_names.hpp"
#include "engine/graphics/canvas.hpp"
#include "shell/modes.hpp"

namespace quorvash {

void draw_text_shadowed(Canvas& canvas, std::string_view text, Vec2 at, const TextStyle& style);
/// The shadow goes all the way round, so that small red letters read over leaves, earth and blood.
void draw_text_outlined(Canvas& canvas, std::string_view text, Vec2 at, const TextStyle& style);

struct BarColours {
    Colour back;
    Colour empty;
    Colour full;
};

/// Fills from the left over its back, inside a black outline; `amount` runs from 0 to 100. Every bar of the game is
/// drawn so, which is why there is no way to ask for another direction or to leave out the back or the outline.
void draw_bar_outlined(Canvas& canvas, const Rect& area, double amount, const BarColours& colours);

/// The frames of the two badge sheets.
enum class Badge { easy_street, average_joe, hard_life, the_grinder, time_challenge, zero_damage, golden_skull };

constexpr Badge badge_for(Difficulty difficulty) { return static_cast<Badge>(difficulty); }

void draw_badge(Canvas& canvas, Badge badge, bool earned, Vec2 at, float scale = 0.5);

/// The frames of `spr_kb_buttons`.
enum class KeyGlyph { blank, x, c, v, q };

/// The sheet that holds a picture for each map or mission of a mode.
Image levels_sprite(GameMode mode, bool survival_mode);

}  // namespace quorvash
