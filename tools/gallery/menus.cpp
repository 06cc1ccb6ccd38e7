/*
 * Photographs the front end once for each pair of a sitting and a front-end scene, under
 * "folder/scene". A sitting fixes the machine, the language, the saves and whether two play. The
 * pose writes the saves first, opens the menu, and for a finished sitting then changes the running
 * state and enters the scene a second time.
 */
#include "driver/front_end.hpp"
#include "gallery/gallery.hpp"
#include "gallery/subjects.hpp"
#include "menus/slots/slot_names.hpp"

namespace quorvash {
namespace {

struct Sitting {
    const char* folder;
    Machine machine;
    Language language = Language::english;
    bool finished = false;
    bool coop = false;
};

constexpr Pixels four_to_three{960, 720};

// A row names only what differs from the defaults: English, nothing finished, one player.
constexpr Sitting sittings[]{
    {.folder = "menus_spanish", .language = Language::spanish},
    {.folder = "menus_4_3", .machine = {four_to_three}},
    {.folder = "menus_4_3_spanish_coop",
     .machine = {four_to_three},
     .language = Language::spanish,
     .finished = true,
     .coop = true},
    {.folder = "menus_very_wide", .machine = {{1720, 720}}},
    {.folder = "menus_finished", .finished = true},
    {.folder = "menus_2160p", .machine = {ultra_hd}, .finished = true},
    {.folder = "menus_touch", .machine = {.os = Os::android}},
    {.folder = "menus_touch_spanish", .machine = {four_to_three, Os::android}, .language = Language::spanish},
};

void pose(Driver& driver, const Sitting& sitting, SceneId scene) {
    if (sitting.finished) {
        store_finished_slot(driver);
        store_all_gold(driver);
        store_slot(driver, 1, "MARÍA MUÑOZ");
        // Slot 4 and its name come back below as the second player's, so the two places must
        // agree.
        store_slot(driver, 4, "WWWWWWWWWWWW");
    }
    open_menu(driver, scene, sitting.language, sitting.coop);
    if (sitting.finished) {
        name_slot_in_play(driver.state(), "MARÍA MUÑOZ");
        driver.state().menu.prev_room = SceneId::settings;
        driver.state().slots.user_p2 = 4;
        driver.state().slots.user_name_p2_file = "WWWWWWWWWWWW";
        driver.state().devices.input_mode = InputMode::keys;
        // The scene is entered again so that it starts with the state set above, which open_menu
        // had not yet seen.
        driver.jump_to(scene);
    }
    driver.run(sitting.finished ? 12 : 4);  // The cursor of the name shows, and the blood does not.
}

}  // namespace

void add_menus(Gallery& gallery) {
    for (const Sitting& sitting : sittings) {
        for (const SceneId scene : front_end_scenes) {
            gallery.photograph(
                std::string{sitting.folder} + "/" + scene_name(scene),
                [&](Driver& driver) { pose(driver, sitting, scene); }, sitting.machine);
        }
    }
}

}  // namespace quorvash
