/*
 * Tests the settings screen: stepping the values, what the machine offers, the lists of controls,
 * and the moving of saves in and out on Android. A changed setting is looked for in two places,
 * the stored slot and the platform, since it must be saved and take effect without leaving the
 * screen. The save transfer tests have a fixture with a fake file chooser, whose outcome is set
 * before the click, and questions that are answered by number afterwards.
 */
#include "gameplay/on_screen.hpp"
#include "menus/menu_test.hpp"
#include "shell/text/shared_texts.hpp"

namespace quorvash {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Settings, ValuesStepRoundAndAreSavedAtOnce) {
    struct Case {
        const SaveKey& key;
        double stored;
        const char* label;
        int steps;
        double value;
        const char* new_label;
    };
    // Turn speed goes by 0.5 and wraps from 4.5 to 2.5; a stored 6 is beyond that and still steps
    // down to 5.5. Volumes go by 0.05. From 0, twenty steps reach 1 and the 21st wraps to 0; from
    // 0.1, three steps down give 0.05, 0 and 1. A step that would pass 1 stops there first, so
    // 0.98 becomes 1 and not 0.
    const Case cases[]{
        {save_key::turn_speed, 4.5, "Turn Speed#4.5", 1, 2.5, "Turn Speed#2.5"},
        {save_key::turn_speed, 3, "Turn Speed#3", -2, 4.5, "Turn Speed#4.5"},
        {save_key::turn_speed, 6, "Turn Speed#6", -1, 5.5, "Turn Speed#5.5"},
        {save_key::effects_volume, 0, "Effects Volume#0%", 14, 0.7, "Effects Volume#70% (Default)"},
        {save_key::effects_volume, 0, "Effects Volume#0%", 21, 0, "Effects Volume#0%"},
        {save_key::music_volume, 0.1, "Music Volume#10%", -3, 1, "Music Volume#100%"},
        {save_key::voice_volume, 0.98, "Voice Volume#98%", 1, 1, "Voice Volume#100%"},
        {save_key::voice_volume, 0.333, "Voice Volume#33%", 1, 0.383, "Voice Volume#38%"},
    };
    for (const auto& [key, stored, label, steps, value, new_label] : cases) {
        MenuDriver driver;
        driver.store(slot_file_name(1), key, stored).launch_at(SceneId::settings);
        driver.focus_on(driver.button(label));
        // The sign of steps chooses the key and its size the number of taps.
        for (int step = 0; step < std::abs(steps); ++step) driver.tap(steps > 0 ? Key::right : Key::left);
        EXPECT_EQ(driver.focus(), new_label);
        // The comparison is exact, so fourteen steps of 0.05 may not leave a rounding error in the
        // stored 0.7.
        EXPECT_EQ(driver.slot().find(key), value) << label;
    }
}

TEST(Settings, ChangesTakeEffectAtOnce) {
    MenuDriver driver;
    // Looped, so the sound is still playing when its gain is measured again after the change.
    driver.launch_at(SceneId::settings).game().sounds.play(Sound::snd_key_1, {.loop = true});
    const float gain = driver.platform.audio.heard_gain(Sound::snd_key_1);
    driver.click("Effects Volume#70% (Default)").click("Invert Camera Turn#Off").click("Fullscreen#On");
    EXPECT_GT(driver.platform.audio.heard_gain(Sound::snd_key_1), gain);
    EXPECT_TRUE(driver.slot().flag(save_key::invert));
    EXPECT_FALSE(driver.platform.window.fullscreen());

    // Changes the window behind the menu's back; the label has to follow within a frame.
    driver.platform.window.is_fullscreen = true;
    EXPECT_TRUE(driver.run().button("Fullscreen#On"));
}

TEST(Settings, OffersWhatTheMachineHas) {
    // Leaves out the values still at their default, which say so in their label, and Back, so that
    // the switches and actions remain.
    const auto machine_options = [](MenuDriver& driver) {
        std::vector<std::string> labels = driver.enabled_labels();
        std::erase_if(labels, [](const std::string& label) { return label.ends_with("(Default)") || label == "Back"; });
        return labels;
    };
    MenuDriver desktop;
    desktop.launch_at(SceneId::settings);
    EXPECT_THAT(machine_options(desktop), ElementsAre("Invert Camera Turn#Off", "Fullscreen#On", "Rename#Save File"));

    MenuDriver android{Os::android};
    android.platform.android.touch_screen = false;
    android.launch_at(SceneId::settings);
    EXPECT_THAT(machine_options(android),
                ElementsAre("Invert Camera Turn#Off", "Export Save", "Import Save", "Rename#Save File"));
    EXPECT_EQ(android.platform.android.cursor, CursorStyle::menu);

    // The touch screen appears while the settings are open, and its option has to turn up without
    // the screen being opened again.
    android.platform.android.touch_screen = true;
    android.run(10).click("Touch Joysticks#Fixed");
    EXPECT_TRUE(android.slot().flag(save_key::floating_joys));
}

TEST(Settings, EachListOfControlsEndsAboveTheNextHeading) {
    for (const Os os : {Os::gnu_linux, Os::android}) {
        for (const Language language : {Language::english, Language::spanish}) {
            MenuDriver driver{os};
            driver.launch_at(SceneId::settings, language).draw();
            // In the order they stand on the screen, from the top down, since each is compared
            // with the one after it.
            std::vector<const ControlsList*> lists{&keyboard_mouse_controls, &gamepad_controls};
            if (driver.state().devices.has_touch) lists.push_back(&touchscreen_controls);
            // Makes sure that the touch list really takes part on Android.
            ASSERT_EQ(lists.size(), os == Os::android ? 3 : 2);
            for (std::size_t below = 1; below < lists.size(); ++below) {
                const ControlsList& list = *lists[below - 1];
                const auto labels = box_of(driver, list.labels.in(language), Font::fnt_text);
                const auto controls = box_of(driver, list.controls.in(language), Font::fnt_text);
                const auto next = box_of(driver, lists[below]->heading.in(language), Font::fnt_header_2);
                ASSERT_TRUE(labels && controls && next);
                // The labels and the controls are two columns, and either may be the longer, so
                // the lower end of the two counts.
                EXPECT_LT(std::max(labels->bottom, controls->bottom), next->top)
                    << list.heading.in(language) << (os == Os::android ? " with a touch screen" : "");
            }
        }
    }
}

// The launch comes first, because it may write to the slot; the text kept in before is what a
// refused import must leave untouched.
struct SaveTransfer : testing::Test, MenuDriver {
    SaveTransfer() : MenuDriver{Os::android} {
        launch_at(SceneId::settings);
        before = slot_text();
    }

    // The check key is written even though its value is 0: an import needs it to be present, not
    // to be set. The line break at the end shows whether the text is stored just as it came or
    // encoded anew.
    static std::string save_with(double music_volume) {
        SaveFile file;
        file.write_number(save_key::valid_check, 0);
        file.write_number(save_key::music_volume, music_volume);
        return file.encode() + "\n";
    }

    // The outcome is either the text of the chosen file or a word for how the choice failed.
    void import(const std::string& outcome) {
        platform.android.chooser_outcome = outcome;
        click("Import Save");
    }

    // The answer only reaches the game in the frame that is run after it.
    void answer(int question, bool yes) {
        platform.window.answer(question, yes);
        run();
    }

    std::string slot_text() { return platform.files.stored[slot_file_name(1)]; }

    std::string before;
    std::vector<std::string>& messages = platform.window.messages;
};

TEST_F(SaveTransfer, ExportHandsOverTheStoredText) {
    click("Export Save");
    EXPECT_EQ(platform.android.exported_text, before);
    EXPECT_EQ(platform.android.chooser_name, "Quorvash Tembrile Save File (1)");
    EXPECT_FALSE(platform.android.chooser_in_spanish);

    platform.android.chooser_outcome = "noSAF";
    click("Export Save");
    platform.files.unreadable.insert(slot_file_name(1));
    click("Export Save");
    EXPECT_THAT(messages, ElementsAre(HasSubstr("not supported"), HasSubstr("could not be loaded")));
}

TEST_F(SaveTransfer, AnImportThatIsNoSaveOrIsDeclinedChangesNothing) {
    // Six attempts give four messages. Two of the first three outcomes pass in silence, while
    // noSAF, the photo and a save without the check key are each told.
    for (const char* outcome : {"empty", "canceled", "error", "noSAF", "\xff\xd8 a photo"}) import(outcome);
    import(SaveFile{}.encode());
    EXPECT_THAT(messages, ElementsAre(HasSubstr("could not be loaded"), HasSubstr("not supported"),
                                      HasSubstr("not a valid"), HasSubstr("not a valid")));
    EXPECT_TRUE(platform.window.questions.empty());

    import(save_with(0.25));
    answer(0, false);
    // A question is used up by its first answer, so a yes after the no does nothing.
    answer(0, true);
    EXPECT_EQ(slot_text(), before);
}

TEST_F(SaveTransfer, YesWritesTheTextThatWasCheckedForItsQuestionAndRestarts) {
    import(save_with(0.25));
    import(save_with(0.5));
    import("canceled");
    // Two questions are open and a third import was canceled. Yes to the first writes 0.25, so
    // each question keeps its own text and not the latest one chosen.
    answer(0, true);
    EXPECT_EQ(slot_text(), save_with(0.25));
    EXPECT_EQ(place(), "intro_scene");
    // The restart has loaded the new slot, not just stored it.
    EXPECT_EQ(state().options.music_volume, 0.25);
}

TEST_F(SaveTransfer, AFailedWriteIsToldAndDoesNotRestart) {
    import(save_with(0.25));
    platform.files.writes_fail = true;
    answer(0, true);
    EXPECT_EQ(slot_text(), before);
    // Still on the settings screen, as a restart would have led to the intro.
    EXPECT_EQ(place(), "settings");
    EXPECT_THAT(messages, ElementsAre("The file could not be loaded."));
}

}  // namespace
}  // namespace quorvash
