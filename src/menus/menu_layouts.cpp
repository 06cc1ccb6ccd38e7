/*
 * Finds the builder for a front-end scene and returns the layout it makes. Larger menus have
 * builders of their own, while the pages that are only read share one template here.
 */
#include "menus/menu_layouts.hpp"

#include <stdexcept>

#include "menus/coop/mp_setup.hpp"
#include "menus/grid.hpp"
#include "menus/levels/mnu_level_select.hpp"
#include "menus/main/mnu_main.hpp"
#include "menus/records/mnu_awards.hpp"
#include "menus/records/mnu_stats.hpp"
#include "menus/settings/mnu_settings.hpp"
#include "menus/slots/mnu_save_files.hpp"
#include "menus/slots/mnu_save_name.hpp"
#include "menus/start/mnu_about.hpp"
#include "menus/start/mnu_language.hpp"
#include "menus/start/mnu_title_screen.hpp"
#include "shell/ui/btn_back.hpp"

namespace quorvash {
namespace {

/// A screen that is only there to be read.
template <class Screen>
Layout page_layout() {
    // The page takes no arguments, so Screen must be placeable without any. Back is the one button
    // added here, which is why it is made the default.
    Layout layout;
    layout.place<Screen>();
    layout.place<BtnBack>({grid_middle, 0}).set_up = as_default;
    return layout;
}

}  // namespace

Layout menu_layout(SceneId scene) {
    switch (scene) {
        case SceneId::language: return language_layout();
        case SceneId::title: return title_layout();
        case SceneId::about: return page_layout<MnuAbout>();
        // Picking and deleting share one builder. It is handed the scene id to tell the two apart.
        case SceneId::save_files:
        case SceneId::delete_save_files: return save_files_layout(scene);
        case SceneId::save_name: return save_name_layout();
        case SceneId::main_menu: return main_menu_layout();
        case SceneId::mp_setup_scene: return mp_setup_layout();
        case SceneId::mission_select: return mission_select_layout();
        case SceneId::level_select: return level_select_layout();
        case SceneId::settings: return settings_layout();
        case SceneId::stats: return page_layout<MnuStats>();
        case SceneId::awards: return page_layout<MnuAwards>();
        // A new menu scene needs its own case above. Without one it compiles, but asking for its
        // layout throws out_of_range with the scene's name in the message.
        default: throw std::out_of_range{scene_name(scene) + " is not a menu"};
    }
}

}  // namespace quorvash
