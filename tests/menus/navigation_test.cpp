/*
 * Checks how the focus travels over the menu screens. One test searches outward from the default
 * button and expects to meet every enabled one, with the keys, the pad and the pointer in turn.
 * The others follow fixed paths: a table of single moves with the label expected after each, and
 * round trips into a screen and back. The first move on a fresh screen merely shows the focus, so
 * both the search and the table spend one before they start.
 */
#include <set>

#include "menus/menu_test.hpp"

namespace quorvash {
namespace {

using enum SceneId;

/// Every button that the focus gets to from the screen's default, by any number of the four moves.
std::set<ParButton*> walk(MenuDriver& driver, const std::function<void(int move)>& make_move) {
    make_move(0);  // Only shows the focus.
    std::set<ParButton*> reached{driver.focused_button()};
    std::vector<ParButton*> to_visit{driver.focused_button()};
    // A button is queued only when first reached, so the search ends even though the moves lead
    // round in circles.
    while (!to_visit.empty()) {
        ParButton* from = to_visit.back();
        to_visit.pop_back();
        for (int move = 0; move < 4; ++move) {
            // The move before has taken the focus elsewhere, so it is put back for each of the
            // four.
            driver.focus_on(from);
            make_move(move);
            if (reached.insert(driver.focused_button()).second) to_visit.push_back(driver.focused_button());
        }
    }
    return reached;
}

void expect_all_in_reach(MenuDriver& driver) {
    constexpr Key keys[]{Key::down, Key::up, Key::left, Key::right};
    constexpr PadControl arrows[]{PadControl::dpad_down, PadControl::dpad_up, PadControl::dpad_left,
                                  PadControl::dpad_right};
    const auto by_keys = walk(driver, [&](int move) { driver.tap(keys[move]); });
    // Using the pointer between the walks puts the focus away again, so that the pad's first move,
    // too, does no more than show it.
    driver.point_at({1, 1}).run(2);
    const auto by_pad = walk(driver, [&](int move) { driver.tap(1, arrows[move]); });

    // Goes through the buttons of the scene instead of those reached, so one that no move leads to
    // is noticed.
    for (ParButton& button : driver.scene().all<ParButton>()) {
        if (button.btn_disabled) continue;
        EXPECT_TRUE(by_keys.contains(&button)) << button.my_text;
        EXPECT_TRUE(by_pad.contains(&button)) << button.my_text;
        // The pointer is held down as well as placed, since a touch screen has no pointer that
        // hovers.
        driver.point_at(button.position()).hold_pointer().run(2);
        EXPECT_EQ(driver.focused_button(), &button) << button.my_text;
        // Lets go in the corner and not over the button: a click could open another scene, while
        // this loop is still going through the buttons of the present one.
        driver.point_at({1, 1}).hold_pointer(false).run(2);
    }
}

TEST(Navigation, EveryButtonIsInReachOfKeysPadAndPointer) {
    struct Case {
        Os os;
        Pixels window;
        bool finished;
    };
    // The windows range from 5:4 to wider than 2:1, as the layout, and with it the neighbours of a
    // button, may depend on the shape.
    for (const auto& [os, window, finished] : {Case{Os::gnu_linux, {1280, 720}, false},
                                               {Os::gnu_linux, {1280, 1024}, true},
                                               {Os::ios, {2560, 1080}, false},
                                               {Os::android, {1920, 1080}, true}}) {
        for (const SceneId scene : front_end_scenes) {
            SCOPED_TRACE(scene_name(scene) + " at " + std::to_string(window.x));
            MenuDriver driver{os};
            driver.platform.window.pixels = window;
            // Pad 1 is the one that the pad's walk taps.
            driver.platform.input.plug_pad(1);
            // Slots that do not follow one another leave gaps among the saved ones.
            for (const int slot : {4, 9}) store_slot(driver, slot);
            if (finished) store_finished_slot(driver);
            // The finished slot is also the case that opens the screens for co-op.
            open_menu(driver, scene, Language::english, finished);
            expect_all_in_reach(driver);
        }
    }
}

TEST(Navigation, TheFocusMovesWhereTheEyeExpects) {
    using enum Key;
    struct Walk {
        SceneId scene;
        const char* start;
        std::vector<std::pair<Key, const char*>> moves;
    };
    // Moves need not undo each other: down from Defense Co-op leads to Stats, but up from Stats
    // leads to Defense. The ends join as well, so down from Back on the level screen comes out at
    // Snow.
    const Walk walks[]{
        {language, "English", {{down, "Español"}, {down, "English"}}},
        {title, "Start", {{up, "Quit"}, {up, "About & Credits"}, {up, "Language/Idioma"}}},
        {save_files, "Save File: 1", {{right, "Create Save File"}, {up, "Back"}, {up, "Delete a Save File"}}},
        {save_name,
         "0",
         {{up, "Back"},
          {right, "Finish"},
          {up, "Ó"},
          {up, "V"},
          {left, "U"},
          {up, "Ñ"},
          {down, "U"},
          {down, "Í"},
          {down, "Finish"},
          {down, "4"},
          {up, "Finish"}}},
        {main_menu,
         "Missions",
         {{right, "Missions Co-op"},
          {down, "Onslaught Co-op"},
          {down, "Defense Co-op"},
          {down, "Stats"},
          {up, "Defense"},
          {down, "Stats"}}},
        {mission_select,
         "Facility",
         {{right, "Snow"},
          {down, "Office"},
          {down, "Average Joe"},
          {right, "Hard Life"},
          {up, "Office"},  // All the missions above it are locked.
          {down, "Average Joe"},
          {left, "Easy Street"},
          {up, "Jungle"},
          {down, "Easy Street"},
          {down, "Back"}}},
        {level_select,
         "Facility",
         {{down, "Desert"},
          {right, "Farm"},
          {right, "Labs"},
          {right, "Beach"},
          {down, "Foggy"},
          {down, "Back"},
          {down, "Snow"}}},
        // Start waits with the focus until both players are ready, and moves skip it.
        {mp_setup_scene, "Start", {{down, "Back"}, {up, "Back"}}},
        {settings, "Turn Speed#3.5 (Default)", {{up, "Back"}, {up, "Rename#Save File"}, {up, "Fullscreen#On"}}},
    };
    for (const auto& [scene, start, moves] : walks) {
        MenuDriver driver;
        open_menu(driver, scene);
        // Shows the default focus without moving it, which is why start is compared after this
        // tap.
        driver.tap(down);
        ASSERT_EQ(driver.focus(), start) << driver.place();
        for (const auto& [key, label] : moves) {
            driver.tap(key);
            // The next move sets out from this button, so after a mismatch the rest of the path
            // would mean nothing.
            ASSERT_EQ(driver.focus(), label) << driver.place();
        }
    }
}

TEST(Navigation, BackReturnsTheFocusToTheButtonThatLedAway) {
    struct Trip {
        SceneId from;
        const char* label;
        SceneId to;
    };
    // The label is both what is activated on the way out and what must have the focus after the
    // way back.
    const Trip trips[]{
        {title, "Start", save_files},
        {title, "About & Credits", about},
        {save_files, "EVA", main_menu},
        {save_files, "Delete a Save File", delete_save_files},
        {main_menu, "Missions", mission_select},
        {main_menu, "Onslaught", level_select},
        {main_menu, "Defense", level_select},
        {main_menu, "Missions Co-op", mp_setup_scene},
        {main_menu, "Onslaught Co-op", mp_setup_scene},
        {main_menu, "Defense Co-op", mp_setup_scene},
        {main_menu, "Stats", stats},
        {main_menu, "Awards", awards},
        {main_menu, "Settings", settings},
        {settings, "Rename#Save File", save_name},
    };
    for (const auto& [from, label, to] : trips) {
        MenuDriver driver;
        // Gives the save_files row a named slot to enter; the other rows do not need it.
        store_slot(driver, 6, "EVA");
        open_menu(driver, from);
        // Activated through the focus and the Enter key, because a click with the pointer would
        // not show where the focus returns to.
        EXPECT_EQ(driver.confirm(label).place(), scene_name(to));
        driver.tap(Key::escape);
        EXPECT_EQ(driver.place(), scene_name(from));
        EXPECT_EQ(driver.focus(), label);
    }
}

}  // namespace
}  // namespace quorvash
