/*
 * Starts the game from chosen stored settings and follows it frame by frame through the language
 * question, the splash and the title. Settings are stored before launch, because the first frames
 * already depend on them. The frame counts carry the meaning: left alone, the splash gives way in
 * frame 168, and input can end it sooner once the company line is over. A press and its release
 * get separate frames, since it is the release that skips.
 */
#include <gtest/gtest.h>

#include "bare_game.hpp"
#include "shell/saves/base64.hpp"

namespace quorvash {
namespace {

TEST(StartUp, AsksForALanguageOnlyWhenNoneIsStored) {
    Driver driver;
    EXPECT_EQ(driver.launch().run(2).scene().id(), SceneId::language);

    // A stored 0.4 counts as an answer and is taken as English, so the question is skipped.
    driver.store(settings_file_name, save_key::language, 0.4).launch();
    EXPECT_EQ(driver.run(167).scene().id(), SceneId::intro_scene);
    EXPECT_EQ(driver.run().scene().id(), SceneId::title);
    EXPECT_EQ(driver.platform.audio.times_played(Sound::snd_en_company), 1);
}

TEST(StartUp, LoadsTheLastSlotsSettings) {
    for (const auto& [text, slot] : {std::pair{"12", 10}, {"3.6", 4}, {"-2", 0}, {"nan", 0}}) {
        BareGame driver{Os::android};
        driver.platform.files.stored["Quorvash_Tembrile_Temp"] =
            base64_encode(std::string{"[Other]\nLang=1\nLastSave="} + text);
        // The slot number is rounded and held within 0 to 10: 3.6 gives 4, 12 gives 10, and both
        // -2 and nan give 0. The volume is stored in that slot alone, so hearing 0.25 proves which
        // file was read.
        driver.store(slot_file_name(slot), save_key::voice_volume, 0.25).launch().run(2);
        EXPECT_EQ(driver.state().slots.user, slot);
        EXPECT_EQ(driver.platform.audio.heard_gain(Sound::snd_es_company), 0.25);
        EXPECT_EQ(driver.platform.android.language, 1);
    }
}

TEST(StartUp, PutsTheWindowAsTheSlotHasItWhereThatIsASetting) {
    for (const auto& [os, at_once, later] : {std::tuple{Os::windows, false, false},
                                             {Os::gnu_linux, true, false},
                                             {Os::old_macos, true, true},
                                             {Os::android, true, true}}) {
        BareGame driver{os};
        // The slot asks for a window. On Linux that takes effect one frame after launch, while
        // old_macos and Android stay fullscreen regardless.
        driver.store(slot_file_name(0), save_key::fullscreen, 0);
        EXPECT_EQ(driver.launch().platform.window.fullscreen(), at_once);
        EXPECT_EQ(driver.run().platform.window.fullscreen(), later);
    }
}

TEST(Splash, CanBeSkippedOnceTheCompanyLineIsOver) {
    for (const auto& [language, frames] : {std::pair{Language::english, 66}, {Language::spanish, 81}}) {
        BareGame driver;
        driver.platform.input.plug_pad(0);
        // For English this runs 63 frames. The pad is pressed in frame 64 and released in 65,
        // which is still too early, and Escape's release in frame 66 is the first that skips.
        driver.store(settings_file_name, save_key::language, static_cast<int>(language)).launch().run(frames - 3);

        driver.hold(0, PadControl::select).hold(Key::escape).run().hold(0, PadControl::select, false).run();
        EXPECT_EQ(driver.scene().id(), SceneId::intro_scene);
        EXPECT_EQ(driver.state().devices.input_mode, InputMode::gamepad);

        EXPECT_EQ(driver.hold(Key::escape, false).run().scene().id(), SceneId::title);
        EXPECT_EQ(driver.state().devices.input_mode, InputMode::keys);
        EXPECT_EQ(driver.platform.audio.times_played(Sound::snd_en_game_intro), 1);
        EXPECT_EQ(driver.run(5).game().status(), Game::Status::running) << "the same Escape must not quit";
    }
}

TEST(Splash, SaysTheTitleOnceAndAfterTheCompanyLineHoweverItEnds) {
    // Released in the middle, and in the frame in which the fade-out is over and skips by itself.
    for (const int released_in : {100, 168}) {
        BareGame driver;
        driver.store(settings_file_name, save_key::language, 0).launch().run(released_in - 2);
        // With 168, the press falls in frame 167 and the release in 168, where the splash also
        // ends by itself. Two causes in one frame must still start the title line once.
        driver.hold(Key::enter).run();
        ASSERT_EQ(driver.scene().id(), SceneId::intro_scene);
        EXPECT_EQ(driver.hold(Key::enter, false).run().scene().id(), SceneId::title);
        EXPECT_EQ(driver.platform.audio.times_played(Sound::snd_en_game_intro), 1) << released_in;
        EXPECT_FALSE(driver.platform.audio.is_playing(Sound::snd_en_company));
    }
}

TEST(Splash, StaysHiddenUntilALanguageIsChosenAndThenPlaysInFull) {
    BareGame driver;
    const auto splashes = [&] { return driver.draw().platform.renderer.draws_with(Image::spr_splash); };
    driver.launch().run();
    EXPECT_TRUE(splashes().empty());

    driver.run(5).game().set_language(Language::spanish);
    driver.platform.window.pixels = {600, 900};
    driver.jump_to(SceneId::intro_scene);
    ASSERT_EQ(splashes().size(), 1);
    EXPECT_LT(glm::distance(splashes()[0].bounds().centre(), {300, 450}), 0.01);
    EXPECT_LT(splashes()[0].bounds().width(), 600);
    EXPECT_EQ(driver.platform.audio.times_played(Sound::snd_es_company), 1);
    // By now the Spanish line, over by frame 81, no longer holds back the skip.
    EXPECT_EQ(driver.run(100).click(Vec2{}).scene().id(), SceneId::title);
}

}  // namespace
}  // namespace quorvash
