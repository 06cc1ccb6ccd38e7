#pragma once

#include "engine/graphics/canvas.hpp"
#include "world/depths.hpp"
#include "world/level_object.hpp"

namespace quorvash {

class Cam;
class Hud;
class Player;

/// An object that takes part in the fight. Every level has a player, a camera and a heads-up display for it to ask.
class PlayObject : public LevelObject {
public:
    /// 0 is player 1; null for player 2 outside co-op.
    Player* player(int index) const;
    Player& nearest_player() const;
    Hud& hud() const;
    Cam& cam() const;

    /// No solid lies between the two centres. A solid round the other, such as the supply crate's guard, is no cover.
    bool clear_line_to(const Object& other, Against against = Against::shapes) const;

protected:
    /// At night, white darkens with the distance from the players; any other colour stays.
    Colour get_shade(Colour colour = white) const;

    /// The angle at which a flat thing reads upright in the view being drawn.
    float upright(const Canvas& canvas) const;

    /// An unlit sprite lying level, at its style's height less the object's depth.
    void draw_flat(Canvas& canvas, Image image, Vec2 at, SpriteStyle style) const;
    void draw_flat(Canvas& canvas, const SpriteStyle& style) const { draw_flat(canvas, sprite(), position(), style); }
    /// The object's own sprite with its soft edges kept: for light, smoke and whatever fades.
    void draw_soft(Canvas& canvas, const SpriteStyle& style) const { draw_soft(canvas, position(), style); }
    void draw_soft(Canvas& canvas, Vec2 at, const SpriteStyle& style) const;

    /// A word over a health bar, floating on the screen above the object.
    void draw_label_and_bar(Canvas& canvas, std::string_view label, double amount, float height) const;
};

}  // namespace quorvash
