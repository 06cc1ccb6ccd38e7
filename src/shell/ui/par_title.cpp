#include "shell/ui/par_title.hpp"

#include "shell/game.hpp"
#include "shell/ui/drawing.hpp"

namespace quorvash {
namespace {

constexpr int flicker_frames = 4;
/// How much of the backdrop's height each unit of `heart_scale` adds on every side.
constexpr float pulse_share = 0.015;

}  // namespace

void ParTitle::on_create() {
    depth = 1;  // Beneath the buttons.
    flicker.start(flicker_frames);
    set_cursor(CursorStyle::menu);
    fit_to_window();
}

void ParTitle::begin_step() {
    // A resize moves the pointer within the window without the player touching it.
    const bool resized = game().platform().window.size() != last_window;
    if (resized) fit_to_window();
    const Vec2 pointer = input().pointer().pixel;
    if (!resized && last_pointer && pointer != *last_pointer) state().devices.set_input_mode_touch_or_mouse();
    last_pointer = pointer;
}

void ParTitle::draw(Canvas& canvas) const {
    const Vec2 size = scene().size;
    const Rect backdrop = Rect::around(size / 2.f, {size.x, size.x * 0.75f});
    canvas.stretched(Image::spr_backdrop, backdrop, white.faded(0.75));
    canvas.stretched(Image::spr_backdrop, backdrop.grown(state().menu.heart_scale * pulse_share * backdrop.height()),
                     white.faded(0.6));

    if (blood_shown) {
        Random& random = canvas.random();
        canvas.sprite(Image::spr_blood_2, {random.real(size.x), random.real(size.y)},
                      {.angle = random.heading(), .colour = white.faded(0.75)});
    }

    canvas.text(menu_title, {middle(), overscan().y}, {.font = Font::fnt_header, .align = Align::centre});
    // The scenes before the main menu are the ones in which no slot is in use yet.
    if (scene().id() >= SceneId::main_menu) draw_save_file_label(canvas);
}

void ParTitle::on_flicker() {
    blood_shown = !blood_shown;
    flicker.start(flicker_frames);
}

void ParTitle::fit_to_window() {
    fit_views_to_window(1);
    scene().size = scene().views.size;
    last_window = game().platform().window.size();
}

void ParTitle::draw_save_file_label(Canvas& canvas) const {
    const Slots& slots = state().slots;
    const Vec2 corner{scene().size.x - overscan().x, overscan().y};
    const TextStyle style{.font = Font::fnt_text, .align = Align::right};
    if (!state().play.coop) {
        canvas.text(localised({"Save File: ", "Archivo: "}) + slots.user_name, corner, style);
        return;
    }
    canvas.text(localised({"Player 1: ", "Jugador 1: "}) + slots.user_name_file, corner, style);
    canvas.text(slots.user_p2 ? localised({"Player 2: ", "Jugador 2: "}) + slots.user_name_p2_file
                              : localised({"Player 2: guest", "Jugador 2: huésped"}),
                corner + Vec2{0, 20}, style);
}

}  // namespace quorvash
