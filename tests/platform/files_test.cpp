/*
 * Puts DiskFiles through its work on real folders: replacing, renaming and removing, changes made
 * behind its back, two games sharing a slot, refusals, and the sweep at start. Changes are asked
 * of the layer, settle() waits for them, and only then do the tests look at the disk itself with
 * on_disk or names_in. The last test leaves DiskFiles aside and damages a picture and a sound in
 * turn to see that the content check names the broken file.
 */
#include <fstream>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "content_names.hpp"
#include "driver/front_end.hpp"
#include "engine/content/content_error.hpp"
#include "platform/desktop/content_check.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/desktop/gl/picture.hpp"
#include "platform/files_on_disk.hpp"
#include "platform/held_open.hpp"
#include "shell/saves/progress.hpp"
#include "support/test_content.hpp"

namespace quorvash {
namespace {

namespace fs = std::filesystem;
using enum FileContents::Status;

// Overwrites the file itself, as a foreign program might, without going through DiskFiles. The
// stream is a temporary, so the bytes are written and the file closed on return, and binary mode
// keeps line ends as they are.
void write_in_place(const std::string& path, const std::string& bytes) {
    std::ofstream{system_path(path), std::ios::binary | std::ios::trunc} << bytes;
}

TEST(DiskFiles, KeepsAndRemovesFilesInAFolderOfAnyName) {
    const ScratchFolder folder{"Ñandú Jörg Łukasz 雪"};
    DiskFiles files{folder / "not yet there"};
    // The length is spelled out because the text holds a zero byte, at which a plain literal would
    // end: three letters, the zero, \r and \n make 6.
    const std::string bytes{"new\0\r\n", 6};
    EXPECT_EQ(files.read("save").status, missing);
    // The longer text goes first, so that a leftover tail would show after the shorter one.
    files.replace("save", "old and longer");
    files.replace("save", bytes);
    EXPECT_EQ(files.read("save").bytes, bytes);
    files.settle();
    EXPECT_EQ(on_disk(files.folder(), "save").bytes, bytes);

    EXPECT_TRUE(files.rename("save", "kept"));
    EXPECT_EQ(files.read("save").status, missing);
    EXPECT_EQ(files.read("kept").bytes, bytes);
    files.remove("kept");
    EXPECT_EQ(files.read("kept").status, missing);
    // Removing what is already gone is no failure, as failed() confirms below.
    files.remove("kept");
    files.settle();
    EXPECT_FALSE(files.failed());
    EXPECT_TRUE(fs::is_empty(system_path(files.folder())));
}

TEST(DiskFiles, ReadsAFileAgainOnceAnotherProgramHasChangedIt) {
    const ScratchFolder folder;
    const std::string path = folder / "save";
    const struct {
        const char* change;
        bool there_before;
        std::function<void()> make;
        FileContents after;
    } cases[]{
        {"another game's write", true, [&] { DiskFiles{folder.path}.replace("save", "theirs"); }, {read, "theirs"}},
        {"a backup copied over it", true, [&] { write_in_place(path, "the backup"); }, {read, "the backup"}},
        {"a removal", true, [&] { fs::remove(system_path(path)); }, {missing}},
        {"a file put in its place", false, [&] { write_in_place(path, "restored"); }, {read, "restored"}},
        {"one too large", true, [&] { write_in_place(path, std::string(Files::largest_file + 1, 'x')); }, {too_large}},
    };
    for (const auto& [change, there_before, make, after] : cases) {
        SCOPED_TRACE(change);
        DiskFiles files{folder.path};
        if (there_before) {
            files.replace("save", "ours");
        } else {
            files.remove("save");
        }
        files.settle();
        // The layer has now read the file, or its absence, so the change that follows happens
        // behind its back.
        EXPECT_EQ(files.read("save").bytes, there_before ? "ours" : "");
        make();
        const FileContents now = files.read("save");
        EXPECT_EQ(now.status, after.status);
        // Compared as a plain truth value, so that a mismatch does not print millions of
        // characters for the oversized case.
        EXPECT_TRUE(now.bytes == after.bytes);
    }
}

TEST(DiskFiles, TwoGamesRunningAtOnceAddUpTheirKillsAndGoOnFromARestoredBackup) {
    const ScratchFolder folder;
    const std::string slot = slot_file_name(1);
    // Both layers are declared before the drivers that point to them and so outlive them.
    DiskFiles first_files{folder.path};
    DiskFiles second_files{folder.path};
    Driver first;
    Driver second;
    first.real_files = &first_files;
    second.real_files = &second_files;
    first.launch_at(SceneId::title);
    second.launch().run();

    for (int turn = 0; turn < 3; ++turn) {
        for (Driver* game : {&first, &second}) {
            // Each game has to take in the other's last save before adding its own kill. If each
            // counted only its own, the slot would end at 3 and not at 2 * 3 = 6.
            record_kill(game->game(), 1);
            game->game().saves.settle();
            // A tick of the clock apart: within one, Windows tells two texts of a size apart only at the next change.
            std::this_thread::sleep_for(std::chrono::milliseconds{20});
        }
    }
    EXPECT_EQ(first.stored(slot).whole(save_key::kills), 6);

    // Put back in place, as a copy over the file does.
    const std::string backup = on_disk(folder.path, slot).bytes;
    // Takes the slot from 6 to 106, so that a game which ignored the restored backup would end at
    // 107 and not at 7.
    record_kill(first.game(), 100);
    first.game().saves.settle();
    write_in_place(folder / slot, backup);
    record_kill(first.game(), 1);
    first.game().saves.settle();
    EXPECT_EQ(SaveFile::decode(on_disk(folder.path, slot).bytes)->whole(save_key::kills), 7);
}

TEST(DiskFiles, ReportsWhatItCannotDo) {
    const ScratchFolder folder;
    DiskFiles files{folder.path};
    // A folder stands where a file is expected, which makes reading, replacing and removing fail
    // alike.
    fs::create_directory(system_path(folder / "blocked"));
    EXPECT_EQ(files.read("blocked").status, unreadable);
    // Names that lead through a folder are refused with either kind of slash. Asking failed() also
    // clears it, so each change is judged by itself.
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { files.replace("blocked", "x"); },
             [&] { files.remove("blocked"); },
             [&] { files.replace("blocked/../elsewhere", "x"); },
             [&] { files.replace("blocked\\..\\elsewhere", "x"); },
         }) {
        change();
        files.settle();
        EXPECT_TRUE(files.failed());
    }
    EXPECT_FALSE(files.rename("missing", "elsewhere"));
    // The refused changes left nothing behind, neither a target nor a half-written file.
    EXPECT_EQ(names_in(folder.path), std::set<std::string>{"blocked"});

    files.replace("huge", std::string(Files::largest_file + 1, 'x'));
    files.settle();
    // The size limit shows on reading: the oversized file is on the disk, but its bytes are not
    // handed out.
    EXPECT_EQ(on_disk(folder.path, "huge").status, too_large);

    DiskFiles nowhere{""};
    nowhere.replace("save", "x");
    nowhere.settle();
    EXPECT_TRUE(nowhere.failed());
}

TEST(DiskFiles, AStartRemovesOnlyWhatAWriteCutShortLeftBehind) {
    const ScratchFolder folder;
    // A leftover is a name, then ".writing-" and exactly six plain letters or digits.
    const std::string left_behind = "Quorvash_Tembrile_Save_1.writing-Ab12Cd";
    const std::string being_written = "Quorvash_Tembrile_Save_2.writing-Zz99Yy";
    // Near misses that have to stay: endings of three or seven letters, no name in front, and
    // "abcdé", which is five letters but six bytes in UTF-8.
    const std::set<std::string> not_ours{"notes.txt",
                                         "Quorvash_Tembrile_Save_1",
                                         "Quorvash_Tembrile_Save_1.damaged",
                                         "Quorvash_Tembrile_Save_3.backup",
                                         "Quorvash_Tembrile_Save_4.writing-abc",
                                         ".writing-abcdef",
                                         "Quorvash_Tembrile_Save_5.writing-abcdefg",
                                         "Quorvash_Tembrile_Save_7.writing-abcdé"};
    for (const std::string& name : not_ours) write_in_place(folder / name, "mine");
    write_in_place(folder / left_behind, "half");
    write_in_place(folder / being_written, "half");
    // A folder stays even when its name fits the pattern.
    fs::create_directory(system_path(folder / "Quorvash_Tembrile_Save_6.writing-abcdef"));
    {
        const HeldOpen other_game{folder / being_written};
        // Without the lock the file would look abandoned, and the test would say nothing about
        // another running game.
        ASSERT_TRUE(other_game.holding());
        // Constructing the layer is enough to sweep the folder. It happens inside this block,
        // while the other file is still held.
        const DiskFiles start{folder.path};
    }

    std::set<std::string> kept = not_ours;
    kept.insert({being_written, "Quorvash_Tembrile_Save_6.writing-abcdef"});
    EXPECT_EQ(names_in(folder.path), kept);
    for (const std::string& name : not_ours) EXPECT_EQ(on_disk(folder.path, name).bytes, "mine") << name;
}

TEST(ContentCheck, NamesTheFileThatIsMissingOrBroken) {
    const ScratchFolder folder;
    Content content{.images = {{.file = folder / "image.png", .frames = 2, .columns = 2}},
                    .sounds = {{.file = folder / "sound.ogg"}}};
    // Makes both files whole again before each harm, so that just one is broken at a time and the
    // error can only mean that one.
    const auto mend = [&] {
        Picture{{8, 8}, red}.save_png(content.images[0].file);
        fs::copy_file(test_content()[Sound::snd_gun].file, content.sounds[0].file,
                      fs::copy_options::overwrite_existing);
    };
    void (*const harms[])(const std::string&){
        [](const std::string& file) { fs::remove(file); },
        [](const std::string& file) { fs::resize_file(file, 0); },
        [](const std::string& file) { fs::resize_file(file, fs::file_size(file) - 3); },
        [](const std::string& file) { std::fstream{file}.seekp(-20, std::ios::end) << "rot"; },
        [](const std::string& file) {
            // Seven pixels do not divide into the picture's two columns. For the sound, this puts
            // a PNG where an Ogg file belongs.
            Picture{{7, 8}, red}.save_png(file);
        },
    };
    const auto check = [&] { check_images_and_sounds(content); };
    for (const std::string& file : {content.images[0].file, content.sounds[0].file}) {
        for (const auto harm : harms) {
            mend();
            EXPECT_NO_THROW(check());
            harm(file);
            EXPECT_THAT(check, testing::ThrowsMessage<ContentError>(testing::HasSubstr(file)));
        }
    }
}

}  // namespace
}  // namespace quorvash
