/*
 * Runs one menu for two scenes, picking a slot and deleting one, and tells them apart by the
 * scene's id. Creation clears the slot labels and sets the title, and the scene's start then looks
 * for a slot to focus. The layout numbers the slots and sets them out in two columns.
 */
#include "menus/slots/mnu_save_files.hpp"

#include "menus/btn_link.hpp"
#include "menus/grid.hpp"
#include "menus/slots/btn_save_file.hpp"
#include "menus/text_styles.hpp"
#include "shell/ui/btn_back.hpp"

namespace quorvash {
namespace {

constexpr float first_row = 136;
constexpr float row_spacing = 48;

class BtnDeleteSave final : public BtnLink {
public:
    BtnDeleteSave() : BtnLink{{"Delete a Save File", "Eliminar#un archivo"}, SceneId::delete_save_files, 1} {}

private:
    void draw_face(Canvas& canvas) const override {
        TextStyle style = label_style(small_label);
        style.line_spacing = 29;
        canvas.text(my_text, position() - Vec2{0, 2}, style);
    }
};

}  // namespace

void MnuSaveFiles::on_create() {
    ParTitle::on_create();
    Slots& slots = state().slots;
    slots.user_name = slots.user_name_file = slots.user_name_p2_file = "";

    if (scene().id() == SceneId::delete_save_files) {
        menu_title = localised({"Delete a Save File", "Elimine un archivo guardado"});
        state().menu.prev_save.reset();
        // Leaving here keeps the hint empty, so draw writes no hint on the delete screen, and
        // keeps the difficulty as it was.
        return;
    }
    menu_title = localised({"Save File Select", "Selección de archivos guardados"});
    hint = localised({"Game progress is saved automatically.", "El progreso del juego se guarda automáticamente."});
    // A slot that has stored no difficulty must not inherit the last slot's.
    state().play.difficulty = Difficulty::average_joe;
}

void MnuSaveFiles::on_scene_start() {
    for (BtnSaveFile& slot : scene().all<BtnSaveFile>()) {
        // Disabled slots are passed over; if no slot is enabled, none is selected here.
        if (slot.btn_disabled) continue;
        slot.select_by_default();
        return;
    }
}

void MnuSaveFiles::draw(Canvas& canvas) const {
    ParTitle::draw(canvas);
    canvas.text(hint, {middle(), overscan().y + below_title}, centred_text);
}

Layout save_files_layout(SceneId scene) {
    Layout layout;
    layout.place<MnuSaveFiles>();
    for (int index = 0; index < slot_count; ++index) {
        // Two slots share a row: index 3 gives row 1, column 1, at y = 136 + 48 = 184, and carries
        // slot number 4.
        const int row = index / 2;
        layout.place<BtnSaveFile>({column_x(index % 2, 2), first_row + row * row_spacing}, index + 1);
    }
    if (scene == SceneId::save_files) layout.place<BtnDeleteSave>({grid_middle, 0});
    layout.place<BtnBack>({grid_middle, 0});
    return layout;
}

}  // namespace quorvash
