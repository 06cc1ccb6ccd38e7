#include "menus/coop/device_panel.hpp"

#include "menus/text_styles.hpp"
#include "shell/input/input.hpp"
#include "shell/text/formatting.hpp"
#include "shell/ui/drawing.hpp"

namespace quorvash {
namespace {

constexpr Text str_player_ready{"Player %%: Ready", "Jugador %%: Listo"};
constexpr Text str_player_not_ready{"Player %%: Not Ready", "Jugador %%: No listo"};
constexpr Text str_playing_with{"Playing with %%", "Jugando con %%"};
constexpr Text str_keyboard{"Keyboard+Mouse", "Teclado"};

// A prompt is the first of these, a glyph, and one of the others.
constexpr Text str_press{"Press", "Pulsa"};
constexpr Text str_play_with_gp{"to play with gamepad", "para jugar con un controlador"};
constexpr Text str_play_with_kb{"to play with keyboard+mouse", "para jugar con teclado"};
constexpr Text str_play_cancel{"to cancel", "para cancelar"};

constexpr float block_height = 80;
constexpr float heading_height = 22;
constexpr float line_height = 20;
constexpr float glyph_size = 18;
constexpr float glyph_margin = 5;

struct Glyph {
    Image sheet;
    int frame;
};

/// The style of most of the pads that have one.
Image glyph_sheet(const Input& input) {
    int letters = 0;
    int shapes = 0;
    for (const int slot : input.pad_slots()) {
        letters += input.gamepad_sprite(slot) == Image::spr_pad_letters;
        shapes += input.gamepad_sprite(slot) == Image::spr_pad_shapes;
    }
    if (letters + shapes == 0) return Image::spr_pad_plain;
    return letters >= shapes ? Image::spr_pad_letters : Image::spr_pad_shapes;
}

void draw_prompt(Canvas& canvas, const GameObject& screen, Vec2 at, Glyph glyph, const Text& purpose) {
    const std::string press = screen.localised(str_press);
    canvas.text(press, at, plain_text);
    at.x += screen.text_width(plain_text.font, press) * plain_text.scale + glyph_margin;
    canvas.stretched(glyph.sheet, Rect::at(at - Vec2{0, 1.5}, Vec2{glyph_size}), white, glyph.frame);
    at.x += glyph_size + glyph_margin;
    canvas.text(screen.localised(purpose), at, plain_text);
}

void draw_player(Canvas& canvas, const GameObject& screen, Vec2 corner, int player, int device) {
    const Glyph pad_glyph{glyph_sheet(screen.input()), static_cast<int>(claim_buttons.at(player))};
    const Glyph key_glyph{Image::spr_kb_buttons, static_cast<int>(KeyGlyph::q)};
    const Vec2 first_line = corner + Vec2{0, heading_height};
    const Vec2 second_line = first_line + Vec2{0, line_height};

    const bool ready = device != Devices::none;
    const std::string heading = screen.localised(ready ? str_player_ready : str_player_not_ready);
    canvas.text(filled_in(heading, std::to_string(player + 1)), corner, plain_heading);
    if (!ready) {
        draw_prompt(canvas, screen, first_line, pad_glyph, str_play_with_gp);
        if (player == 0) draw_prompt(canvas, screen, second_line, key_glyph, str_play_with_kb);
        return;
    }

    const bool on_keys = device == Devices::keyboard_and_mouse;
    const std::string name = on_keys ? screen.localised(str_keyboard) : screen.input().clean_controller_name(device);
    canvas.text(filled_in(screen.localised(str_playing_with), name), first_line, plain_text);
    draw_prompt(canvas, screen, second_line, on_keys ? key_glyph : pad_glyph, str_play_cancel);
}

}  // namespace

std::string filled_in(std::string text, std::string_view value) { return replace_first(std::move(text), "%%", value); }

void draw_device_panel(Canvas& canvas, const GameObject& screen, Vec2 corner) {
    const Devices& devices = screen.state().devices;
    draw_player(canvas, screen, corner, 0, devices.gp_1);
    draw_player(canvas, screen, corner + Vec2{0, block_height}, 1, devices.gp_2);
}

}  // namespace quorvash
