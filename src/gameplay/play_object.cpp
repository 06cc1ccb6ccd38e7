/*
 * Gives the objects of a level their common lookups and drawing helpers. The lookups ask the state
 * or the scene anew each time and keep nothing. All but player() dereference what they find, so
 * they need a player, a HUD and a camera to be in the scene already.
 */
#include "gameplay/play_object.hpp"

#include "engine/platform/host.hpp"
#include "gameplay/camera/cam.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/player/player.hpp"
#include "shell/ui/drawing.hpp"

namespace quorvash {

// The cast is unchecked: it relies on the slots holding nothing but players, which is what
// Player::on_create puts there.
Player* PlayObject::player(int index) const { return static_cast<Player*>(state().level.players[index].get()); }
Player& PlayObject::nearest_player() const { return *scene().nearest<Player>(position()); }
Hud& PlayObject::hud() const { return *scene().first<Hud>(); }
Cam& PlayObject::cam() const { return *scene().first<Cam>(); }

bool PlayObject::clear_line_to(const Object& other, Against against) const {
    // With no solid on the line this is true, since all_of holds for an empty range.
    return std::ranges::all_of(scene().on_line<ParSolid>(position(), other.position(), against),
                               [&](const ParSolid& solid) { return solid.shape().contains(other.position()); });
}

Colour PlayObject::get_shade(Colour colour) const {
    constexpr float pitch_dark_at = 400;
    if (colour != white || state().play.weather != Weather::night || host().os == Os::old_macos) return colour;
    // At 100 units from the nearest player, white has gone a quarter of the way to black.
    return white.towards(black, distance_to_nearest_player() / pitch_dark_at);
}

float PlayObject::upright(const Canvas& canvas) const { return cam().heading(canvas.view()) - Cam::north; }

void PlayObject::draw_flat(Canvas& canvas, Image image, Vec2 at, SpriteStyle style) const {
    const auto unlit = canvas.with({.lighting = false});
    style.height -= depth;
    canvas.sprite(image, at, style);
}

void PlayObject::draw_soft(Canvas& canvas, Vec2 at, const SpriteStyle& style) const {
    // Faint edges write no depth, or they would hide what is drawn behind them later.
    const auto soft = canvas.with({.alpha_test = 1, .depth_write = false});
    draw_flat(canvas, sprite(), at, style);
}

void PlayObject::draw_label_and_bar(Canvas& canvas, std::string_view label, double amount, float height) const {
    // The turn to the view comes before the shift by 32, so the shift stays upward on the screen
    // however the camera is turned.
    const Mat4 frame = placed_at({position(), height}, upright(canvas)) * placed_at({0, -32, 0});
    const auto floating = canvas.with({.lighting = false, .alpha_test = 1, .depth_test = false, .transform = frame});

    draw_text_outlined(canvas, label, {0, -19},
                       {.font = Font::fnt_text, .colour = red, .align = Align::centre, .scale = 0.4});
    draw_bar_outlined(canvas, Rect::around({}, {64, 8}), amount, {.back = grey, .empty = red, .full = green});
}

}  // namespace quorvash
