#pragma once

#include "driver/driver.hpp"

namespace quorvash {

// States of the front end, for its tests and its pictures.

/// Every menu but the results screen.
inline constexpr SceneId front_end_scenes[]{
    SceneId::language, SceneId::title,     SceneId::save_files,     SceneId::delete_save_files, SceneId::save_name,
    SceneId::about,    SceneId::main_menu, SceneId::mission_select, SceneId::level_select,      SceneId::mp_setup_scene,
    SceneId::settings, SceneId::stats,     SceneId::awards,
};

void store_slot(Driver& driver, int slot, const std::string& name = "");

/// A slot that has every key.
SaveFile full_slot();

/// Slot 1 with every level complete alone, and a few of the badges and awards.
void store_finished_slot(Driver& driver);
void store_all_gold(Driver& driver);

/// Starts the game at a menu, in a mode that leads there. In co-op, player 1 has the keys and player 2 a pad.
void open_menu(Driver& driver, SceneId scene, Language language = Language::english, bool coop = false);

}  // namespace quorvash
