/*
 * Gives the bottom button its label and its destination by the scene it stands in. Pressing it, or
 * a back key or pad button at any focus, leads to activate, which quits from the title and
 * otherwise goes to way_back. It leaves went_back and prev_room behind, by which a ParButton in
 * the next scene can take the focus.
 */
#include "shell/ui/btn_back.hpp"

#include "shell/game.hpp"
#include "shell/system.hpp"

namespace quorvash {

void BtnBack::on_create() {
    ParButton::on_create();
    // Zero still counts as set, so take_place puts the button in the lowest row.
    yshift = 0;
    switch (scene().id()) {
        case SceneId::title: my_text = localised({"Quit", "Salir"}); break;
        case SceneId::gameover: my_text = localised({"Exit", "Salir"}); break;
        default: my_text = localised({"Back", "Volver"});
    }
}

void BtnBack::on_scene_start() {
    if (scene().id() != SceneId::title || platform_can_quit(host())) return;
    destroy();
    // Where the game cannot quit, the buttons placed from the bottom move down one row to fill the
    // gap.
    for (ParButton& button : scene().all<ParButton>()) {
        if (button.yshift) *button.yshift -= row_height;
    }
}

void BtnBack::step() {
    if (input().back_pressed() || state().menu.gp_nav.back) {
        activate();
    } else {
        ParButton::step();
    }
}

void BtnBack::activate() {
    if (scene().id() == SceneId::title) {
        game().quit();
        return;
    }
    // way_back may read prev_room, so it has to run before that is overwritten below.
    go_to(way_back());
    state().menu.went_back = true;
    state().menu.prev_room = scene().id();
}

SceneId BtnBack::way_back() const {
    const Play& play = state().play;
    switch (scene().id()) {
        case SceneId::main_menu:
        case SceneId::delete_save_files: return SceneId::save_files;
        case SceneId::save_files:
        case SceneId::about: return SceneId::title;
        case SceneId::level_select:
        case SceneId::mission_select: return play.coop ? SceneId::mp_setup_scene : SceneId::main_menu;
        case SceneId::save_name: return state().menu.prev_room;
        case SceneId::gameover:
            if (play.in_missions()) return SceneId::mission_select;
            return play.survival_mode ? SceneId::main_menu : SceneId::level_select;
        default: return SceneId::main_menu;
    }
}

}  // namespace quorvash
