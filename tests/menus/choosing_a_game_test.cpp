/*
 * Plays through the menus between the main menu and a level, and checks what they leave in the
 * play state, the devices and the slots. A test first writes progress into the stored slots, then
 * launches, because a screen decides from the saved records what to offer. From there it acts as
 * the player would, and compares the scene reached with the mode, weather, difficulty or claims
 * now held. The co-op tests share a fixture that is itself the driver and starts them on the
 * screen where two players pick their devices.
 */
#include "menus/levels/btn_map.hpp"
#include "menus/menu_test.hpp"

namespace quorvash {
namespace {

using enum PadControl;

// Adds the negated flag as 0 or 1, so locked levels, which stay on the screen as disabled buttons,
// are left out.
int open_levels(Driver& driver) {
    int open = 0;
    for (const BtnMap& button : driver.scene().all<BtnMap>()) open += !button.btn_disabled;
    return open;
}

TEST(MainMenu, SurvivalOpensWithTheLastLevelWhetherDoneAloneOrInCoop) {
    MenuDriver driver;
    store_finished_slot(driver);
    // Takes back one record of the finished slot: defence on map 8, played alone. With no co-op
    // record either, neither Survival button exists.
    driver.store(slot_file_name(1), save_key::map_complete(GameMode::defence, 8, false), 0);
    driver.launch_at(SceneId::main_menu);
    EXPECT_FALSE(driver.button("Survival") || driver.button("Survival Co-op"));

    // A co-op record by itself is enough to bring both buttons, the one for playing alone
    // included.
    driver.store(slot_file_name(1), save_key::map_complete(GameMode::defence, 8, true), 1);
    // A weather ticked earlier must not follow the player into Survival, which is checked below by
    // the selection being empty.
    driver.state().play.weather_selected = Weather::night;
    // Going in by co-op and back out sets both mode flags and must clear them again, or the
    // Survival chosen next would start for two.
    driver.jump_to(SceneId::main_menu).click("Survival Co-op").click("Back");
    EXPECT_FALSE(driver.state().play.coop || driver.state().play.survival_mode);

    driver.click("Survival");
    const Play& play = driver.state().play;
    EXPECT_EQ(driver.place(), "survival_desert");
    EXPECT_TRUE(play.survival_mode && !play.coop && play.map == survival_map && !play.weather_selected);
    EXPECT_EQ(driver.times_played(Sound::snd_en_survival), 1);
}

TEST(Missions, OpenInFoursByTheUnbrokenRunOfTheSameSetting) {
    struct Case {
        std::vector<int> done_alone;
        bool coop;
        int open;
    };
    // Levels open by fours, one four more than the run from mission 1 has filled. With 1, 2, 3 and
    // 5 done the run stops at 3, so 4 are open; with 1 to 11 done it fills two fours, so 12 are.
    // Records made alone open nothing in co-op.
    for (const auto& [done_alone, coop, open] : {Case{{}, false, 4},
                                                 {{1, 2, 3, 5}, false, 4},
                                                 {{1, 2, 3, 4}, false, 8},
                                                 {{1, 2, 3, 4}, true, 4},
                                                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, 12}}) {
        MenuDriver driver;
        for (const int mission : done_alone) {
            driver.store(slot_file_name(1), save_key::mission_complete(Difficulty::hard_life, mission, false), 1);
        }
        open_menu(driver, SceneId::mission_select, Language::english, coop);
        EXPECT_EQ(open_levels(driver), open) << done_alone.size();
    }
}

TEST(Levels, StartInTheirOwnWeatherOrTheOneTicked) {
    struct Case {
        std::vector<const char*> clicks;
        const char* scene;
        Weather weather;
    };
    // The last click names the level and those before it lead there. Rows without a ticked weather
    // expect the level's own. Labs 2 comes after the row that ticks Niebla and still gets midday,
    // so the tick does not reach the missions.
    const Case cases[]{
        {{"Misiones", "Complejo"}, "mission_facility", Weather::night},
        {{"Misiones", "Complejo 2"}, "mission_facility_2", Weather::fog},
        {{"Embate", "Niebla", "Granja"}, "onslaught_farm", Weather::fog},
        {{"Misiones", "Labs 2"}, "mission_labs_2", Weather::midday},
        {{"Defensa", "Labs"}, "defence_labs", Weather::fog},
    };
    // One driver serves all the rows, so whatever a row leaves in the play state is still there
    // for the next.
    MenuDriver driver;
    store_finished_slot(driver);
    driver.launch_at(SceneId::main_menu, Language::spanish);
    for (const auto& [clicks, scene, weather] : cases) {
        driver.jump_to(SceneId::main_menu);
        for (const char* label : clicks) driver.click(label);
        EXPECT_EQ(driver.place(), scene);
        EXPECT_EQ(driver.state().play.weather, weather) << scene;
    }
}

TEST(Missions, TheDifficultyIsSavedAtOnce) {
    MenuDriver driver;
    driver.launch_at(SceneId::mission_select).click("The Grinder");
    // Launching again makes the game read the difficulty back from the slot, with no other step in
    // between that would save it.
    EXPECT_EQ(driver.launch_at(SceneId::main_menu).state().play.difficulty, Difficulty::the_grinder);
}

// Being both the test and the driver lets the test bodies call click, tap and state directly.
struct CoopSetUp : testing::Test, MenuDriver {
    CoopSetUp() {
        // The pads are plugged in before the launch, so both are there when the co-op screen
        // opens.
        for (const int slot : {0, 1}) platform.input.plug_pad(slot);
        launch_at(SceneId::main_menu).click("Defense Co-op");
    }

    // The devices of player one and player two, in that order; Devices::none stands for no claim.
    std::pair<int, int> claims() { return {state().devices.gp_1, state().devices.gp_2}; }
};

TEST_F(CoopSetUp, ADeviceServesOnePlayerAndStartWaitsForBoth) {
    constexpr int none = Devices::none;
    struct Press {
        std::optional<int> pad;  ///< None for the Q key.
        PadControl button;
        std::pair<int, int> then;
    };
    // Q and face3 speak for player one, face4 for player two. Pad 0 first clears the keyboard's
    // claim and needs a second press to make its own. Q then changes nothing, nor does face4 on
    // pad 0 or face3 on pad 1, as those pads already serve the other player. A second face4 on pad
    // 1 gives its claim up.
    const Press presses[]{
        {{}, {}, {Devices::keyboard_and_mouse, none}},
        {0, face3, {none, none}},
        {0, face3, {0, none}},
        {{}, {}, {0, none}},
        {0, face4, {0, none}},
        {1, face4, {0, 1}},
        {1, face3, {0, 1}},
        {1, face4, {0, none}},
    };
    for (const auto& [pad, control, then] : presses) {
        pad ? tap(*pad, control) : tap(Key::q);
        // A row starts from the claims the one before it left, so a mismatch ends the test here.
        ASSERT_EQ(claims(), then);
        EXPECT_EQ(button("Start")->btn_disabled, then.first == none || then.second == none);
    }
    // Start is still disabled while pad 0 moves the focus. Pad 1's claim completes the pair, and
    // that brings the focus to Start.
    tap(0, dpad_down).tap(0, dpad_down).tap(1, face4);
    EXPECT_EQ(focus(), "Start");
}

TEST_F(CoopSetUp, ALostPadBringsThePlayersBack) {
    // The keyboard is player one and pad 1 player two. Both claims outlast the way back from the
    // next screen, since Start can be clicked again at once below.
    tap(Key::q).tap(1, face4).click("Start").click("Back");
    EXPECT_EQ(times_played(Sound::snd_en_co_op), 1);

    click("Start").run(10);
    EXPECT_EQ(place(), "level_select");
    platform.input.unplug_pad(1);
    run(2);
    EXPECT_EQ(place(), "mp_setup_scene");
    // Only the lost pad's claim goes; player one keeps the keyboard.
    EXPECT_EQ(claims(), std::pair(Devices::keyboard_and_mouse, Devices::none));
}

TEST_F(CoopSetUp, PlayerTwoCyclesThroughTheOtherSavedSlots) {
    EXPECT_TRUE(button("Player 2's Save File:#none")->btn_disabled);
    store_slot(*this, 3);
    store_slot(*this, 7, "EVA");
    // Opens the screen anew, so that its button is made with the two slots just stored.
    jump_to(SceneId::mp_setup_scene);
    focus_on(button("Player 2's Save File:#none"));
    // The round is none, slot 3, slot 7 and none again, so a step left from none lands on slot 7.
    // A slot without a name of its own shows as its number.
    for (const auto& [key, name] :
         {std::pair{Key::right, "File 3"}, {Key::right, "EVA"}, {Key::right, "none"}, {Key::left, "EVA"}}) {
        tap(key);
        EXPECT_THAT(focus(), testing::EndsWith(name));
    }
    EXPECT_EQ(jump_to(SceneId::mp_setup_scene).state().slots.user_p2, 7);

    // Both players cannot use one slot: once slot 7 is the one in play, player two's choice of it
    // is dropped.
    state().slots.user = 7;
    EXPECT_EQ(jump_to(SceneId::mp_setup_scene).state().slots.user_p2, std::nullopt);
}

}  // namespace
}  // namespace quorvash
