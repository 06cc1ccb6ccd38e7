/*
 * Each button turns one entry of the mode table into a label and a destination when it is created.
 * Activation writes the whole mode into the shared play state, then changes scene. Co-op goes
 * through its set-up scene first, while a lone player goes straight to what first_scene_of
 * returns.
 */
#include "menus/main/btn_mode.hpp"

#include "engine/graphics/canvas.hpp"
#include "menus/completion.hpp"
#include "shell/sound/sounds.hpp"

namespace quorvash {

SceneId first_scene_of(GameMode game_mode, bool survival_mode) {
    if (survival_mode) return SceneId::survival_desert;
    return game_mode == GameMode::missions ? SceneId::mission_select : SceneId::level_select;
}

void BtnMode::on_create() {
    ParButton::on_create();
    my_text = localised(coop ? mode.coop : mode.alone);
    my_room = coop ? SceneId::mp_setup_scene : first_scene_of(mode.game_mode, mode.survival_mode);
    my_game_mode = mode.game_mode;

    // Once all levels are complete, every mode button rises one row and Survival's pair stays.
    // Until then that pair removes itself and the others keep their places.
    if (all_levels_complete(state().records)) {
        move_by({0, -row_height});
    } else if (mode.survival_mode) {
        destroy();
    }
}

void BtnMode::activate() {
    Play& play = state().play;
    play.coop = coop;
    play.game_mode = mode.game_mode;
    play.survival_mode = mode.survival_mode;
    // Survival skips the level choice, so its map is set here and any weather picked earlier is
    // cleared.
    if (mode.survival_mode) {
        play.map = survival_map;
        play.weather_selected.reset();
        if (!coop) sounds().say(voice::survival);
    }
    if (coop) state().menu.prev_room = SceneId::main_menu;
    go_to(*my_room);
}

void BtnMode::draw_face(Canvas& canvas) const {
    TextStyle style = label_style();
    if (mode.survival_mode && coop && state().is_spanish()) style.scale -= 0.05;  // The longest label.
    canvas.text(my_text, position(), style);
}

}  // namespace quorvash
