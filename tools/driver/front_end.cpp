/*
 * Puts save slots and menus into known states. The slot functions go through the driver's files
 * and need no running game, so they can prepare what a later launch will read. Opening a menu
 * launches the game on slot 1 and adds to that file without clearing it, so a slot prepared before
 * keeps its progress.
 */
#include "driver/front_end.hpp"

namespace quorvash {

void store_slot(Driver& driver, int slot, const std::string& name) {
    SaveFile file = driver.stored(slot_file_name(slot));
    file.write_number(save_key::valid_check, 1);
    file.write_name(name);
    driver.put_on_disk(slot_file_name(slot), file.encode());
}

SaveFile full_slot() {
    SaveFile file;
    file.write_name("TWELVE CHARS");
    for (const SaveKey& key : save_key::every_key()) file.write_number(key, 12345.678);
    return file;
}

void store_finished_slot(Driver& driver) {
    const auto store = [&](const SaveKey& key, double value = 1) { driver.store(slot_file_name(1), key, value); };
    for (int mission = 1; mission <= mission_count; ++mission) {
        // Difficulty 0 is always completed. A mission that is a multiple of difficulty_count gets
        // no more than that, and the one before it gets every difficulty.
        for (int difficulty = 0; difficulty <= mission % difficulty_count; ++difficulty) {
            store(save_key::mission_complete(Difficulty{difficulty}, mission, false));
        }
        store(save_key::best_time(mission, false), 150);
        store(save_key::not_hit(mission, false), mission % 3 == 0);
    }
    for (const GameMode mode : {GameMode::onslaught, GameMode::defence}) {
        for (int map = 1; map <= map_count; ++map) {
            store(save_key::map_complete(mode, map, false));
            // Each map gets a score of its own: 407 for map 1, 414 for map 2.
            store(save_key::best_score({mode, map}, false), 400 + 7 * map);
        }
    }
    store(save_key::best_score(level_kind(SceneId::survival_desert), false), 1873);
    store(save_key::kills, 123456);
    store(save_key::play_time, 100 * 3600);
    store(save_key::coop_plays, 50);
    store(save_key::award(Award::kills_2000));
}

void store_all_gold(Driver& driver) {
    for (int mission = 1; mission <= mission_count; ++mission) {
        driver.store(slot_file_name(1), save_key::gold_skull(mission, false), 1);
    }
}

void open_menu(Driver& driver, SceneId scene, Language language, bool coop) {
    // The pad is there before the launch, so the game has it from its first frame.
    if (coop) driver.platform.input.plug_pad(0, "Wireless Gamepad");
    driver.launch_at(SceneId::about, language);

    // Taken after the launch, which replaces the game and its state. The values are set on the
    // about scene, so that the menu finds them when it opens.
    State& state = driver.state();
    state.play.game_mode = scene == SceneId::level_select ? GameMode::defence : GameMode::missions;
    state.play.coop = coop || scene == SceneId::mp_setup_scene;
    if (coop) {
        state.devices.gp_1 = Devices::keyboard_and_mouse;
        // Slot 0 is where the pad was plugged in above.
        state.devices.gp_2 = 0;
    }
    driver.jump_to(scene);
}

}  // namespace quorvash
