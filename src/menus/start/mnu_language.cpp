/*
 * Offers two languages, with the focus on English, under a title that reads in both.
 */
#include "menus/start/mnu_language.hpp"

#include "menus/grid.hpp"
#include "menus/start/language_buttons.hpp"
#include "shell/game.hpp"
#include "shell/system.hpp"

namespace quorvash {

void MnuLanguage::on_create() {
    ParTitle::on_create();
    menu_title = "Language / Idioma";
}

void MnuLanguage::end_step() {
    // The layout has no Back button, so a back press quits the game, where the platform lets it.
    if (platform_can_quit(host()) && input().back_pressed()) game().quit();
}

Layout language_layout() {
    Layout layout;
    layout.place<MnuLanguage>();
    layout.place<BtnFirstLanguage>({grid_middle, 216}, Language::english).set_up = as_default;
    layout.place<BtnFirstLanguage>({grid_middle, 264}, Language::spanish);
    return layout;
}

}  // namespace quorvash
