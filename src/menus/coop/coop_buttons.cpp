/*
 * Holds the co-op screen's Start button and its choice of save file for player 2. The save button
 * builds its list of slots once, on creation, and each later press steps through that list and
 * writes the result straight to the shared slots state.
 */
#include "menus/coop/coop_buttons.hpp"

#include "menus/main/btn_mode.hpp"
#include "menus/slots/slot_names.hpp"
#include "menus/text_styles.hpp"
#include "shell/saves/save_store.hpp"

namespace quorvash {

void BtnMpStart::on_create() {
    ParButton::on_create();
    my_text = localised({"Start", "Empezar"});
    yshift = 2 * row_height;
}

void BtnMpStart::activate() { go_to(first_scene_of(state().play.game_mode, state().play.survival_mode)); }

void BtnP2SaveFile::on_create() {
    ParButtonArrowed::on_create();
    yshift = row_height;

    // The last game's choice holds only if it is still on offer.
    for (int slot = 1; slot <= slot_count; ++slot) {
        if (slot == state().slots.user || !saves().open_slot(slot).flag(save_key::valid_check)) continue;
        // Read before the slot is appended, so the size is the index it is about to get. Index 0
        // is the guest.
        if (slot == state().slots.user_p2) chosen = static_cast<int>(choices.size());
        choices.emplace_back(slot);
    }
    btn_disabled = choices.size() == 1;
    // Moves nowhere, but stores the choice and builds the label. A remembered slot that is no
    // longer offered is thereby replaced by the guest.
    cycle(0);
}

void BtnP2SaveFile::cycle(int by) {
    const int count = static_cast<int>(choices.size());
    // Adding count keeps the remainder from going negative: with 3 choices, stepping back from 0
    // gives (0 - 1 + 3) % 3 = 2.
    chosen = (chosen + by + count) % count;

    Slots& slots = state().slots;
    const std::optional<int> slot = slots.user_p2 = choices[chosen];
    if (slot) slots.user_name_p2_file = slot_file_label(*slot, saves().open_slot(*slot).name(), state().language);
    my_text = localised({"Player 2's Save File:#", "Archivo del jugador 2:#"}) +
              (slot ? slots.user_name_p2_file : localised({"none", "ninguno"}));
}

void BtnP2SaveFile::draw_face(Canvas& canvas) const {
    const Vec2 size{state().is_spanish() ? 0.8f : small_label, small_label};
    TextStyle style = label_style();
    style.line_spacing = 32;
    draw_text_stretched(canvas, my_text, position() - Vec2{0, 1}, size * text_scale(), style);
}

}  // namespace quorvash
