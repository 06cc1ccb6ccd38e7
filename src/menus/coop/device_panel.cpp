/*
 * Draws one block of text for each player, from the claims held in the shared devices state. A
 * player without a device sees how to claim one, and a player with one sees its name and how to
 * give it up. Nothing is changed here; the claims are made by the screen that shows the panel.
 */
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

// The blanks are where a glyph goes.
constexpr Text str_play_with_gp{"Press      to play with gamepad", "Pulsa      para jugar con un controlador"};
constexpr Text str_play_with_kb{"Press      to play with keyboard+mouse", "Pulsa      para jugar con teclado"};
constexpr Text str_play_cancel{"Press      to cancel", "Pulsa      para cancelar"};
// draw_prompt() splits each prompt at this run of six blanks, so every prompt, in both languages,
// must contain it exactly.
constexpr std::string_view glyph_gap = "      ";

/// How far below the panel's top a line's text and its glyph begin.
struct Line {
    float text;
    float glyph;
};

struct Block {
    float heading_middle;
    Line first;
    Line second;
};

// Indexed by player, from 0. Each glyph has its own offset, since text and picture do not line up
// at the same y.
constexpr std::array blocks{Block{5, {17, 17}, {34, 36}}, Block{75, {85, 86}, {102, 102}}};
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
        // Adds 1 for a match. A pad with neither style has no vote.
        letters += input.gamepad_sprite(slot) == Image::spr_pad_letters;
        shapes += input.gamepad_sprite(slot) == Image::spr_pad_shapes;
    }
    if (letters + shapes == 0) return Image::spr_pad_plain;
    // A tie goes to letters: one pad of each style shows letters.
    return letters >= shapes ? Image::spr_pad_letters : Image::spr_pad_shapes;
}

void draw_prompt(Canvas& canvas, const GameObject& screen, Vec2 corner, Line line, Glyph glyph, const Text& prompt) {
    // The Spanish word before the gap needs 2 units more.
    const float button_glyph_x = screen.state().is_spanish() ? 37 : 35;
    canvas.stretched(glyph.sheet, Rect::at(corner + Vec2{button_glyph_x, line.glyph}, Vec2{glyph_size}), white,
                     glyph.frame);

    // The font's blanks are too narrow for the glyph, so the words after them are set apart.
    const std::string text = screen.localised(prompt);
    const std::size_t gap = text.find(glyph_gap);
    canvas.text(text.substr(0, gap), corner + Vec2{0, line.text}, plain_text);
    // The rest starts at a fixed x, whatever the width of the first word: 35 + 18 + 5 = 58 units
    // from the corner in English, 60 in Spanish.
    canvas.text(text.substr(gap + glyph_gap.size()),
                corner + Vec2{button_glyph_x + glyph_size + glyph_margin, line.text}, plain_text);
}

void draw_player(Canvas& canvas, const GameObject& screen, Vec2 corner, int player, int device) {
    // The button's enum value serves as the frame in the sheet, so the frames of every pad sheet
    // must keep the order of PadControl.
    const Glyph pad_glyph{glyph_sheet(screen.input()), static_cast<int>(claim_buttons.at(player))};
    const Glyph key_glyph{Image::spr_kb_buttons, static_cast<int>(KeyGlyph::q)};
    const auto& [heading_middle, first, second] = blocks.at(player);

    const bool ready = device != Devices::none;
    const std::string heading = screen.localised(ready ? str_player_ready : str_player_not_ready);
    // Players count from 0 in the code and from 1 on the screen.
    canvas.text(filled_in(heading, std::to_string(player + 1)), corner + Vec2{0, heading_middle},
                {.font = Font::fnt_header_2, .anchor = Anchor::middle});
    if (!ready) {
        draw_prompt(canvas, screen, corner, first, pad_glyph, str_play_with_gp);
        // Only the first player can claim the keyboard, so the second block leaves its second line
        // empty.
        if (player == 0) draw_prompt(canvas, screen, corner, second, key_glyph, str_play_with_kb);
        return;
    }

    const bool on_keys = device == Devices::keyboard_and_mouse;
    // A device that is neither none nor the keyboard is a pad's slot, which is what the name
    // lookup takes.
    const std::string name = on_keys ? screen.localised(str_keyboard) : screen.input().clean_controller_name(device);
    canvas.text(filled_in(screen.localised(str_playing_with), name), corner + Vec2{0, first.text}, plain_text);
    // Giving up a place uses the same button as claiming it, so the glyph follows the device in
    // use.
    draw_prompt(canvas, screen, corner, second, on_keys ? key_glyph : pad_glyph, str_play_cancel);
}

}  // namespace

std::string filled_in(std::string text, std::string_view value) { return replace_first(std::move(text), "%%", value); }

void draw_device_panel(Canvas& canvas, const GameObject& screen, Vec2 corner) {
    const Devices& devices = screen.state().devices;
    draw_player(canvas, screen, corner, 0, devices.gp_1);
    draw_player(canvas, screen, corner, 1, devices.gp_2);
}

}  // namespace quorvash
