/*
 * Builds the main menu from a table of modes, one row each with the solo button on the left and
 * the co-op button on the right, above a column of links and Back. Entering the scene loads the
 * records and clears the play state that a mode button later fills in.
 */
#include "menus/main/mnu_main.hpp"

#include "menus/btn_link.hpp"
#include "menus/grid.hpp"
#include "menus/main/btn_mode.hpp"
#include "shell/saves/progress.hpp"
#include "shell/ui/btn_back.hpp"

namespace quorvash {
namespace {

constexpr ModeChoice modes[]{
    {{"Missions", "Misiones"}, {"Missions Co-op", "Misiones co-op"}, GameMode::missions},
    {{"Onslaught", "Embate"}, {"Onslaught Co-op", "Embate co-op"}, GameMode::onslaught},
    {{"Defense", "Defensa"}, {"Defense Co-op", "Defensa co-op"}, GameMode::defence},
    {{"Survival", "Supervivencia"}, {"Survival Co-op", "Supervivencia co-op"}, GameMode::onslaught, true},
};

constexpr float first_row = 160;

}  // namespace

void MnuMain::on_create() {
    ParTitle::on_create();
    menu_title = localised({"Main Menu", "Menú principal"});
    load_highscores(game());
    state().play.coop = false;
    state().play.survival_mode = false;
    state().level.score = 0;
}

Layout main_menu_layout() {
    Layout layout;
    layout.place<MnuMain>();  // First, since the mode buttons go by the records that it loads.
    for (int row = 0; row < std::ssize(modes); ++row) {
        // Row 2, Defense, stands two row heights below 160.
        const float y = first_row + row * ParButton::row_height;
        Placement& alone = layout.place<BtnMode>({column_x(0, 2), y}, modes[row], false);
        // Only the first solo button, Missions, is set up as the default.
        if (row == 0) alone.set_up = as_default;
        layout.place<BtnMode>({column_x(1, 2), y}, modes[row], true);
    }

    constexpr Vec2 column{grid_middle, 0};
    layout.place<BtnLink>(column, Text{"Stats", "Estadísticas"}, SceneId::stats, 3);
    layout.place<BtnLink>(column, Text{"Awards", "Galardónes"}, SceneId::awards, 2);
    layout.place<BtnLink>(column, Text{"Settings", "Ajustes"}, SceneId::settings, 1);
    layout.place<BtnBack>(column);
    return layout;
}

}  // namespace quorvash
