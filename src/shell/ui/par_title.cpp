#include "shell/ui/par_title.hpp"

#include "shell/game.hpp"
#include "shell/system.hpp"
#include "shell/ui/drawing.hpp"

namespace quorvash {
namespace {

constexpr int flicker_frames = 4;
/// How much of the backdrop's height each unit of `heart_scale` adds on every side.
constexpr float pulse_share = 0.015;
constexpr float title_gap = 10;

}  // namespace

void ParTitle::on_create() {
    depth = 1;  // Beneath the buttons.
    flicker.start(flicker_frames);
    set_cursor(CursorStyle::menu);
    fit_to_window();
    use_passthrough_shader(game().platform().renderer, host());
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

    draw_heading(canvas);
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

void ParTitle::draw_heading(Canvas& canvas) const {
    const std::string label = save_file_label();
    const TextStyle label_style{.font = Font::fnt_text, .align = Align::right, .line_spacing = 40};
    const Vec2 corner{scene().size.x - overscan().x, overscan().y};
    canvas.text(label, corner, label_style);
    if (menu_title.empty()) return;

    // On a narrow screen a long title shrinks to clear a long name.
    const float room = 2 * (corner.x - text_width(label_style.font, label) * label_style.scale - title_gap - middle());
    TextStyle title_style{.font = Font::fnt_header, .align = Align::centre};
    title_style.scale = std::min(title_style.scale, room / text_width(title_style.font, menu_title));
    canvas.text(menu_title, {middle(), overscan().y}, title_style);
}

std::string ParTitle::save_file_label() const {
    // The scenes before the main menu are the ones in which no slot is in use yet.
    if (scene().id() < SceneId::main_menu) return "";
    const Slots& slots = state().slots;
    if (!state().play.coop) return localised({"Save File: ", "Archivo: "}) + slots.user_name;
    return localised({"Player 1: ", "Jugador 1: "}) + slots.user_name_file +
           localised({"#Player 2: ", "#Jugador 2: "}) +
           (slots.user_p2 ? slots.user_name_p2_file : localised({"guest", "huésped"}));
}

}  // namespace quorvash
