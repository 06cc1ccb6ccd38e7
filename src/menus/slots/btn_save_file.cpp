/*
 * One button for one save slot, used both to pick a slot and to delete one, as the scene decides.
 * Creation reads the slot's file for its name and whether it exists; activation deletes it or
 * makes it the slot in play.
 */
#include "menus/slots/btn_save_file.hpp"

#include "menus/slots/slot_names.hpp"
#include "shell/game.hpp"
#include "shell/saves/progress.hpp"

namespace quorvash {

void BtnSaveFile::on_create() {
    ParButton::on_create();
    const SaveFile& file = saves().open_slot(number);
    save_exists = file.flag(save_key::valid_check);
    my_name = file.name();
    // An empty slot cannot be deleted, but when picking it offers a new file.
    btn_disabled = deleting() && !save_exists;

    if (!save_exists && !deleting()) {
        my_text = localised({"Create Save File", "Crear un archivo"});
    } else {
        // An unnamed slot 2 reads "Save File: 2".
        my_text = my_name.empty() ? localised({"Save File: ", "Archivo: "}) + std::to_string(number) : my_name;
    }
}

void BtnSaveFile::activate() {
    state().menu.prev_room = scene().id();
    if (deleting()) {
        saves().delete_slot(number);
        go_to(SceneId::save_files);
    } else {
        pick();
    }
}

bool BtnSaveFile::leads_to(SceneId scene) const {
    // Only the slot picked last answers for these two scenes.
    return state().menu.prev_save == number && (scene == SceneId::main_menu || scene == SceneId::save_name);
}

void BtnSaveFile::pick() {
    // The slot number is set before loading, and fullscreen is applied after it, once the slot's
    // options are in.
    state().slots.user = number;
    state().menu.prev_save = number;
    saves().write_setting(save_key::last_save, number);
    load_savefile(game());
    apply_fullscreen(game());

    if (save_exists) {
        name_slot_in_play(state(), my_name);
        go_to(SceneId::main_menu);
    } else {
        state().play.weather_selected.reset();
        go_to(SceneId::save_name);
    }
}

}  // namespace quorvash
