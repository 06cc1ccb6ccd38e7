/*
 * Runs the on-screen keyboard on which a slot is named. The keys call type and erase, which edit a
 * UTF-32 buffer and answer with a sound and a coloured border. Finishing writes the buffer to the
 * slot's file as UTF-8, updates the labels and leaves the screen. The layout builds the keys from
 * a table and tells those at the edges how the focus gets out.
 */
#include "menus/slots/mnu_save_name.hpp"

#include "engine/core/utf8.hpp"
#include "menus/grid.hpp"
#include "menus/slots/naming_buttons.hpp"
#include "menus/slots/slot_names.hpp"
#include "menus/text_styles.hpp"
#include "shell/game.hpp"
#include "shell/text/formatting.hpp"
#include "shell/ui/btn_back.hpp"

namespace quorvash {
namespace {

constexpr int flash_frames = 2;
constexpr int blink_frames = 21;
constexpr std::array key_sounds{Sound::snd_key_1, Sound::snd_key_2};

// The layout reads key_columns characters from each row without a length check, so a row must hold
// seven. The last one ends in the space and the backspace.
constexpr std::u32string_view key_rows[]{U"0123456", U"789ABCD", U"EFGHIJK", U"LMNÑOPQ", U"RSTUVWX", U"YZÉÍÓ \b"};
constexpr int key_columns = 7;
constexpr float key_spacing = 72;
constexpr float first_key_row = 160;

}  // namespace

void MnuSaveName::on_create() {
    ParTitle::on_create();
    menu_title = localised({"Save File Name", "Nombre del archivo guardado"});
    const Slots& slots = state().slots;
    // A slot without a name has its number as user_name, so slot 3 with "3" starts from an empty
    // field.
    if (renaming() && slots.user_name != std::to_string(slots.user)) new_user_name = decode_utf8(slots.user_name);
}

void MnuSaveName::step() { blink_frame = (blink_frame + 1) % blink_frames; }

void MnuSaveName::draw(Canvas& canvas) const {
    ParTitle::draw(canvas);
    const Vec2 top{middle(), overscan().y + below_title};
    canvas.text(localised({"Create a name for your save file. Leave empty for no name.",
                           "Crea un nombre para su archivo o déjalo en blanco."}),
                top, centred_text);

    const Rect field = Rect::at(top + Vec2{-126, 30}, {252, 20});
    canvas.rectangle(field.grown(2), highlight_color);
    canvas.rectangle(field, white);

    const std::string name = encode_utf8(new_user_name);
    canvas.text(name, {middle(), field.top + 2}, centred_text);
    // The frame runs from 0 to 20 and the cursor shows from 11 on, so it is visible for 10 steps
    // of 21.
    if (blink_frame > blink_frames / 2) {
        // The name is centred, so it ends half its drawn width right of the middle. At scale 1, a
        // width of 100 puts the cursor at middle + 53.
        const float name_end = middle() + text_width(Font::fnt_text, name) * centred_text.scale / 2;
        draw_text_stretched(canvas, "|", {name_end + 3, field.top}, {1, 0.6},
                            {.font = Font::fnt_text, .colour = blue, .align = Align::centre});
    }
}

void MnuSaveName::type(char32_t character) {
    // The buffer holds one element per character, so an Ñ counts once here although it takes two
    // bytes in UTF-8.
    const bool fits = new_user_name.size() < SaveFile::longest_name;
    if (fits) new_user_name += character;
    answer_key(fits);
}

void MnuSaveName::erase() {
    const bool any = !new_user_name.empty();
    if (any) new_user_name.pop_back();
    answer_key(any);
}

void MnuSaveName::finish() {
    // Trimmed before both uses, so that the file and the labels get the same name.
    const std::string name = trim_spaces(encode_utf8(new_user_name));
    saves().change(slot_file_name(state().slots.user), [&](SaveFile& file) {
        file.write_name(name);
        file.write_number(save_key::valid_check, 1);
    });
    name_slot_in_play(state(), name);
    go_to(renaming() ? SceneId::settings : SceneId::main_menu);
}

void MnuSaveName::answer_key(bool accepted) {
    sounds().play(accepted ? random().pick(key_sounds) : Sound::snd_key_fail);
    highlight_color = accepted ? blue : red;
    // The border keeps its colour until this timer's callback sets it back to white.
    flash.start(flash_frames);
}

Layout save_name_layout() {
    Layout layout;
    layout.place<MnuSaveName>();
    const int rows = std::ssize(key_rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < key_columns; ++column) {
            const Vec2 place{column_x(column, key_columns, key_spacing), first_key_row + row * ParButton::row_height};
            const KeyExits exits{.up = row == 0, .down = row == rows - 1, .to_finish = place.x >= grid_middle};
            Placement& key = layout.place<BtnLetter>(place, key_rows[row][column], exits);
            if (row == 0 && column == 0) key.set_up = as_default;
        }
    }
    layout.place<BtnBack>({column_x(0, 2), 0});
    layout.place<BtnSaveName>({column_x(1, 2), 0});
    return layout;
}

}  // namespace quorvash
