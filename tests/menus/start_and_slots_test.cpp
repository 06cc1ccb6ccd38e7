/*
 * Covers the way from the first launch to a slot in play: choosing the language, then picking,
 * deleting and naming save files. What a test expects is mostly looked up in the stored files,
 * because a choice must outlive the run. Buttons are found by label, so the labels also tell which
 * language is on and which slots are taken.
 */
#include "menus/menu_test.hpp"
#include "shell/saves/base64.hpp"

namespace quorvash {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Clicks the letters of the naming screen one by one; the strings are labels, so "Space" and
// "Back" are keys too.
void type(MenuDriver& driver, std::initializer_list<const char*> keys) {
    for (const char* key : keys) driver.click(key);
}

TEST(Language, TheFirstChoiceIsKeptAndTheTitleSwitchesIt) {
    MenuDriver driver{Os::android};
    driver.launch().run(10).click("Español");
    EXPECT_EQ(driver.place(), "intro_scene");
    EXPECT_EQ(driver.platform.android.language, 1);

    driver.launch();
    // The intro passes by itself, so this waits up to 200 frames for the title, and goes no
    // further without it.
    ASSERT_TRUE(driver.run_until([&] { return driver.place() == "title"; }, 200));
    // The same button changes its own label as the language switches, and keeps the focus.
    EXPECT_EQ(driver.confirm("Idioma/Language").focus(), "Language/Idioma");
    EXPECT_EQ(driver.stored(settings_file_name).whole(save_key::language), 0);
}

TEST(Language, EscapeEndsTheGameOnlyWhereItMayQuit) {
    for (const auto& [os, status] : {std::pair{Os::gnu_linux, Game::Status::ended}, {Os::ios, Game::Status::running}}) {
        MenuDriver driver{os};
        EXPECT_EQ(driver.launch().run(10).hold(Key::escape).run().game().status(), status);
    }
}

TEST(Slots, PickingOneLoadsItAndNothingOfTheLast) {
    MenuDriver driver;
    store_slot(driver, 4);
    // Slot 4 has no difficulty of its own, so the default must show after the switch and not this
    // 3 from slot 1.
    driver.store(slot_file_name(1), save_key::difficulty, 3);
    driver.store(slot_file_name(4), save_key::music_volume, 0.25).store(slot_file_name(4), save_key::fullscreen, 0);
    driver.store(slot_file_name(5), save_key::music_volume, 0.5);  // Settings alone do not make a slot.
    driver.launch_at(SceneId::save_files);
    // Eight are free with slots 1 and 4 taken, slot 5 among them.
    EXPECT_EQ(std::ranges::count(driver.enabled_labels(), "Create Save File"), 8);

    driver.click("Save File: 4");
    EXPECT_EQ(driver.stored(settings_file_name).whole(save_key::last_save), 4);
    EXPECT_EQ(driver.state().slots.user_name, "4");
    EXPECT_EQ(driver.state().slots.user_name_file, "File 4");
    EXPECT_EQ(driver.state().options.music_volume, 0.25);
    EXPECT_EQ(driver.state().play.difficulty, Difficulty::average_joe);
    EXPECT_FALSE(driver.platform.window.fullscreen());
}

TEST(Slots, OnlySavedOnesCanBeDeleted) {
    MenuDriver driver;
    store_slot(driver, 6, "EVA");
    store_slot(driver, 9);
    // The click deletes slot 1 and returns to the list of slots, from where the deleting screen is
    // opened again below. By then slot 1 is no longer offered.
    driver.launch_at(SceneId::delete_save_files).click("Save File: 1");
    EXPECT_EQ(driver.confirm("Delete a Save File").focus(), "EVA");
    EXPECT_THAT(driver.enabled_labels(), ElementsAre("EVA", "Save File: 9", "Back"));

    // Deletes EVA, which has the focus as the first slot that can be deleted.
    driver.tap(Key::enter);
    EXPECT_EQ(driver.place(), "save_files");
    EXPECT_FALSE(driver.platform.files.stored.contains(slot_file_name(6)));
    EXPECT_TRUE(driver.platform.files.stored.contains(slot_file_name(9)));
}

TEST(Naming, ASlotExistsOnlyAfterFinish) {
    MenuDriver driver;
    driver.launch_at(SceneId::save_files);
    // Backspace leaves the naming screen here, although a letter has been typed, and nothing of
    // slot 2 is stored.
    driver.confirm("Create Save File").confirm("A").tap(Key::backspace);
    EXPECT_EQ(driver.focus(), "Create Save File");
    EXPECT_FALSE(driver.slot(2).has(save_key::valid_check));

    driver.tap(Key::enter);
    // A name of nothing but a space is trimmed to nothing, and the slot goes by its number.
    type(driver, {"Space", "Finish"});
    EXPECT_EQ(driver.place(), "main_menu");
    EXPECT_TRUE(driver.slot(2).flag(save_key::valid_check));
    EXPECT_EQ(driver.state().slots.user_name, "2");
}

TEST(Naming, ASlotThatCouldNotBeReadIsKeptAsideAndThePlayerToldWhere) {
    MenuDriver driver;
    // Ten characters are not a multiple of four, so the base64 text is cut off in the middle of a
    // group.
    const std::string damaged = base64_encode("[Stats]\nKills=7\n").substr(0, 10);
    for (int slot = 2; slot <= slot_count; ++slot) driver.platform.files.stored[slot_file_name(slot)] = damaged;
    driver.launch_at(SceneId::save_files, Language::spanish);
    // A slot that cannot be read is offered like an empty one, so all but slot 1 are.
    EXPECT_EQ(std::ranges::count(driver.enabled_labels(), "Crear un archivo"), slot_count - 1);

    driver.click("Crear un archivo");
    EXPECT_TRUE(driver.platform.window.messages.empty()) << "nothing has been written over yet";
    driver.click("Acabar");
    // The copy is made when Finish first writes to the slot, under the slot's own file name with
    // an ending added.
    const std::string copy = slot_file_name(driver.state().slots.user) + ".damaged";
    EXPECT_EQ(driver.platform.files.stored[copy], damaged);
    EXPECT_TRUE(driver.slot(driver.state().slots.user).flag(save_key::valid_check));
    EXPECT_THAT(driver.platform.window.messages, ElementsAre(AllOf(HasSubstr("No se pudo leer"), HasSubstr(copy),
                                                                   HasSubstr(driver.platform.files.folder()))));
}

TEST(Naming, ANameHoldsTwelveCharactersAndIsTrimmed) {
    MenuDriver driver;
    driver.launch_at(SceneId::settings).click("Rename#Save File");
    // Back on the empty name fails. The first space counts, so "6" is the twelfth character and
    // "7" fails. Back then removes the 6 and a space takes its place. Trimming both ends leaves
    // ten characters. The accented letters count as one each, though UTF-8 takes two bytes for
    // them.
    type(driver, {"Back", "Space", "Ñ", "Ó", "Í", "É", "Space", "1", "2", "3", "4", "5", "6", "7", "Back", "Space"});
    EXPECT_EQ(driver.times_played(Sound::snd_key_fail), 2);
    driver.click("Finish");
    EXPECT_EQ(driver.place(), "settings");
    EXPECT_EQ(driver.state().slots.user_name, "ÑÓÍÉ 12345");

    // Renaming starts from the present name: Back takes off the 5 and Z replaces it.
    type(driver, {"Rename#Save File", "Back", "Z", "Finish"});
    EXPECT_EQ(driver.slot().name(), "ÑÓÍÉ 1234Z");
}

}  // namespace
}  // namespace quorvash
