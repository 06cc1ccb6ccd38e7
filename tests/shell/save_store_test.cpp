/*
 * Checks the path from save text to disk: the Base64 layer, the reading and writing of one file's
 * values, and the store that keeps slots on disk. The store tests put bytes on an in-memory disk,
 * make it fail, refuse reads or hold writes back, and then record kills to set off a save. They
 * compare the disk, the store's own view and the messages shown to the player. The rule throughout
 * is that a file the game cannot use whole is never lost.
 */
#include <gmock/gmock.h>

#include "bare_game.hpp"
#include "shell/saves/base64.hpp"
#include "shell/saves/progress.hpp"

namespace quorvash {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string slot_1 = "Quorvash_Tembrile_Save_1";

// The call to value() throws if the text does not decode, so a bad test string fails its test at
// once.
SaveFile file_of(const std::string& ini) { return SaveFile::decode(base64_encode(ini)).value(); }

class SaveStoreTest : public testing::Test, public BareGame {
protected:
    // Refers to the platform in the BareGame base, which is built before this member.
    MemoryFiles& disk = platform.files;

    void SetUp() override { launch_at(SceneId::mission_facility); }
};

TEST(Base64, FollowsTheStandardAndRefusesAnythingElse) {
    // One, two and three bytes to a group need two, one and no padding signs, and the last pair
    // reaches the + and / digits.
    const std::pair<std::string, std::string> pairs[]{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    // Line breaks inside and a # at the end are passed over, but other strays such as ! are
    // refused below.
    EXPECT_EQ(base64_decode("Zm9v\r\nYmFy#"), "foobar");
    // Padding that is missing, short or followed by more text is refused, as are characters
    // outside the alphabet.
    for (const char* text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v!", "Zm\xc3\xb1"}) {
        EXPECT_FALSE(base64_decode(text)) << text;
    }
}

TEST(SaveFile, ReadsNumbersIntoRangeAndAnythingElseAsTheDefault) {
    // The range is 1 to 10 and the default 3.5. The text must be a number from end to end, so
    // "4,5" and "4 x" give 3.5 and not 4.
    const std::pair<std::string, double> cases[]{
        {"4.5", 4.5}, {"12", 10}, {"0.5", 1}, {"1e300", 10}, {"", 3.5}, {"fast", 3.5}, {"4,5", 3.5}, {"4 x", 3.5},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(file_of("[Options]\nTurn=" + text).number(save_key::turn_speed), expected) << text;
    }
}

TEST(SaveFile, ReadsWhatATextEditorLeavesBehind) {
    // A byte order mark, Windows line ends, a comment, a blank line and spaces around key and
    // value must all leave Kills readable.
    const SaveFile file = file_of("\xef\xbb\xbf[Stats]\r\n; by hand\r\n\r\n  Kills = 12 \r\n");
    EXPECT_EQ(file.whole(save_key::kills), 12);
    // Its Base64 broken into lines, many of them empty.
    const std::string base64 = base64_encode("[Stats]\nKills=12\n");
    EXPECT_EQ(SaveFile::decode(base64.substr(0, 4) + "\r\n" + base64.substr(4) + std::string(1'000'001, '\n'))
                  .value()
                  .whole(save_key::kills),
              12);
}

TEST(SaveFile, ShowsAnyNameAsOneShortLine) {
    // Names are cut to 12 characters, not bytes, so Ñ counts once though it takes two. Cutting
    // "ELEVEN LONG NAME" there leaves a space at the end, which is dropped. Each malformed byte,
    // and also #, becomes a question mark.
    const std::pair<std::string, std::string> cases[]{
        {"ÑÓÍÉ 2", "ÑÓÍÉ 2"},
        {"ÑÑÑÑÑÑÑÑÑÑÑÑÑ", "ÑÑÑÑÑÑÑÑÑÑÑÑ"},
        {"ELEVEN LONG NAME", "ELEVEN LONG"},
        {"A\xff\xc3#B", "A???B"},
        {std::string(100'000, 'W'), std::string(12, 'W')},
    };
    for (const auto& [written, shown] : cases) {
        SaveFile file;
        file.write_name(written);
        EXPECT_EQ(SaveFile::decode(file.encode()).value().name(), shown);
    }
}

TEST_F(SaveStoreTest, WritesOneLineOfBase64AndKeepsKeysThatItDoesNotKnow) {
    disk.stored[slot_1] = base64_encode("[Later]\nhat=red\n");
    game().saves.write_option(save_key::play_time, 99999999);
    // The sum is slightly more than 0.15 as a double, but must be written as 0.15. The large time
    // above must likewise keep all its digits and not turn into an exponent.
    game().saves.write_option(save_key::music_volume, 0.1 + 0.05);

    EXPECT_EQ(disk.stored[slot_1].find_first_of("\r\n"), std::string::npos);
    const std::string text = base64_decode(disk.stored[slot_1]).value();
    for (const char* lines : {"[Later]\nhat=red\n", "[Stats]\nTime=99999999\n", "[Options]\nMusic=0.15\n"}) {
        EXPECT_THAT(text, HasSubstr(lines));
    }
}

TEST_F(SaveStoreTest, AKillReplacesTheFileInOneStep) {
    // This kill changes the total and the kills made alone and earns the 2000 award, yet all of it
    // must go out in one write, so that no file holds half of it.
    store(slot_1, save_key::kills_alone, 1999);
    const int writes = disk.writes;
    record_kill(game(), 1);
    EXPECT_EQ(disk.writes, writes + 1);
}

TEST_F(SaveStoreTest, AFailedWriteKeepsTheOldFileAndIsToldOnceInThePlayersLanguage) {
    launch_at(SceneId::mission_facility, Language::spanish).store(slot_1, save_key::kills_alone, 1999);
    const auto before = disk.stored;
    disk.writes_fail = true;
    // Both saves fail, but only one message may appear. The award is still held in the running
    // game.
    record_kill(game(), 1);
    record_play_time(game(), 10);

    EXPECT_EQ(disk.stored, before);
    EXPECT_THAT(platform.window.messages, ElementsAre(HasSubstr("No se pudo guardar")));
    EXPECT_TRUE(state().records.has(Award::kills_2000));

    disk.writes_fail = false;
    // The failed kill is not carried over: the file still says 1999, and this one makes it 2000.
    record_kill(game(), 1);
    EXPECT_EQ(stored(slot_1).whole(save_key::kills_alone), 2000);
}

TEST_F(SaveStoreTest, AnUnreadableFileOpensAsEmptyAndIsNeverReplaced) {
    store(slot_1, save_key::kills, 7);
    const auto before = disk.stored;
    // The file is there but cannot be read, so its contents are unknown. Saving would put a nearly
    // empty slot over the 7 kills, so nothing is written at all.
    disk.unreadable.insert(slot_1);

    EXPECT_FALSE(game().saves.open_slot(1).has(save_key::kills));
    record_kill(game(), 1);
    EXPECT_EQ(disk.stored, before);
    EXPECT_THAT(platform.window.messages, ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(SaveStoreTest, AFileTooLargeForAFrameKeepsTheGamesProgressAndItsWholeTextBeside) {
    const std::string games_own =
        "[Other]\nName=ÑANDÚ\norg.quorvash.tembrile=1\n[Stats]\nKills=41\n[BestTime]\n13=95.5\n";
    const std::string notes = "[Notes]\nmine=";
    // Just short of the size, which the kill's first count alone takes it past.
    const std::size_t short_of_it = (SaveStore::largest_slot - 8) / 4 * 3 - games_own.size() - notes.size() - 1;
    // Base64 makes 4 characters of 3 bytes. The second slot is sized to leave about 8 characters
    // free, room for 6 bytes, while a new KillsSP=1 line needs 10 with its line break.
    const std::pair<const char*, std::string> cases[]{
        {"a slot grown large", base64_encode(games_own + notes + std::string(96 << 10, 'W') + "\n")},
        {"a slot that a kill takes past it", base64_encode(games_own + notes + std::string(short_of_it, 'W') + "\n")},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        disk.stored = {{slot_1, bytes}};
        platform.window.messages.clear();
        // The first kill sets the whole text aside and trims the slot. The second finds a small
        // file, so there is no second copy or message, and the count goes 41 + 1 + 1000 = 1042.
        record_kill(game(), 1);
        record_kill(game(), 1000);

        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole huge text.
        EXPECT_TRUE(disk.stored[slot_1 + ".large"] == bytes);
        EXPECT_EQ(stored(slot_1).whole(save_key::kills), 1042);
        EXPECT_EQ(stored(slot_1).name(), "ÑANDÚ");
        EXPECT_TRUE(stored(slot_1).flag(save_key::valid_check));
        EXPECT_EQ(stored(slot_1).number(save_key::best_time(3, false)), 95.5);
        EXPECT_LT(disk.stored[slot_1].size(), 200);
        EXPECT_THAT(platform.window.messages,
                    ElementsAre(AllOf(HasSubstr("only the game's own"), HasSubstr(slot_1 + ".large"))));
    }
}

TEST_F(SaveStoreTest, AFileTooLargeToReadIsKeptAsItIsAndTheSlotBegunAgain) {
    // One byte past what is read at all, so unlike the trimmed slot above nothing can be carried
    // over, and the count starts again at 1.
    const std::string huge(Files::largest_file + 1, 'W');
    disk.stored = {{slot_1, huge}};
    EXPECT_FALSE(game().saves.open_slot(1).has(save_key::valid_check));
    record_kill(game(), 1);

    EXPECT_TRUE(disk.stored[slot_1 + ".large"] == huge);
    EXPECT_EQ(stored(slot_1).whole(save_key::kills), 1);
    EXPECT_THAT(platform.window.messages, ElementsAre(AllOf(HasSubstr("too large"), HasSubstr(slot_1 + ".large"))));
}

TEST_F(SaveStoreTest, AFullSlotIsFarFromTheSizeThatIsTrimmed) {
    // Every number at its longest text, and the longest name that can be typed.
    SaveFile file;
    file.write_name("ÑÑÑÑÑÑÑÑÑÑÑÑ");
    // The sign, the many digits and the three-digit exponent make each value long. Even so, the
    // slot must stay under an eighth of the limit.
    for (const SaveKey& key : save_key::every_key()) file.write_number(key, -1.23456789012e-300);
    EXPECT_LT(file.encode().size() * 8, SaveStore::largest_slot);
}

TEST_F(SaveStoreTest, ADamagedFileOpensAsEmptyAndIsKeptBesideTheNewOne) {
    const std::string whole = "[Stats]\nKills=7\n";
    // After plain non-Base64 come a text of 24 characters cut to 21, a last line broken off before
    // its equals sign, the same after a lone carriage return, a line with no key, and a zero byte.
    // One bad line condemns the whole file, though its Kills line is sound.
    const std::string damaged[]{
        "not Base64!",
        base64_encode(whole).substr(0, 21),
        base64_encode(whole + "Kil"),
        base64_encode(whole + "Time=1\rKil"),
        base64_encode(whole + "=1"),
        base64_encode(whole + '\0' + "Time=1"),
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.substr(0, 40));
        disk.stored = {{slot_1, bytes}};
        platform.window.messages.clear();
        EXPECT_FALSE(game().saves.open_slot(1).has(save_key::kills));
        // Opening alone writes nothing; the copy is made only when a save is about to replace the
        // file.
        EXPECT_EQ(disk.stored.size(), 1);

        record_kill(game(), 1);
        record_kill(game(), 1);
        EXPECT_TRUE(disk.stored[slot_1 + ".damaged"] == bytes);
        EXPECT_EQ(stored(slot_1).whole(save_key::kills), 2);

        // With the same bytes already kept, the next kill starts from an empty slot again, giving
        // 1, and no second message appears.
        disk.stored[slot_1] = bytes;  // Put back from a backup: it is kept already.
        record_kill(game(), 1);
        EXPECT_EQ(stored(slot_1).whole(save_key::kills), 1);
        EXPECT_THAT(platform.window.messages,
                    ElementsAre(AllOf(HasSubstr("could not be read"), HasSubstr(slot_1 + ".damaged"),
                                      HasSubstr(disk.folder()))));
    }
}

TEST_F(SaveStoreTest, WhileTheDiskIsSlowABurstWaitsAsOneChangeAndReadsSeeIt) {
    const int writes = disk.writes;
    const auto before = disk.stored;
    // Writes now wait until drain. The three changes touch two files, the slot and the settings,
    // so two writes are expected.
    disk.held = true;
    record_kill(game(), 1);
    record_kill(game(), 4);
    game().saves.write_setting(save_key::language, 1);
    EXPECT_EQ(disk.stored, before);
    // These reads go through the waiting change, 1 + 4 = 5, though the disk is still untouched.
    // The checks after drain decode the disk itself.
    EXPECT_EQ(stored(slot_1).whole(save_key::kills), 5);
    EXPECT_EQ(game().saves.open_slot(1).whole(save_key::kills), 5);

    disk.drain();
    EXPECT_EQ(disk.writes, writes + 2);
    EXPECT_EQ(SaveFile::decode(disk.stored[slot_1])->whole(save_key::kills), 5);
    EXPECT_EQ(SaveFile::decode(disk.stored[settings_file_name])->whole(save_key::language), 1);
}

TEST_F(SaveStoreTest, AWriteThatFailsOnTheWayIsToldAtTheNextFrameAndTheNextChangeTriesAgain) {
    const auto before = disk.stored;
    disk.held = true;
    record_kill(game(), 1);
    disk.writes_fail = true;
    disk.drain();
    EXPECT_TRUE(platform.window.messages.empty());
    // The failure is known once the write drains, but the message waits for the game to run, and
    // running on does not repeat it.
    run(2);
    EXPECT_THAT(platform.window.messages, ElementsAre(HasSubstr("could not be saved")));
    EXPECT_EQ(disk.stored, before);

    disk.writes_fail = false;
    // The lost kill is not added to this one, so the file holds 1. The disk is still held, so the
    // write needs its own drain.
    record_kill(game(), 1);
    disk.drain();
    EXPECT_EQ(SaveFile::decode(disk.stored[slot_1])->whole(save_key::kills), 1);
    EXPECT_EQ(platform.window.messages.size(), 1);
}

}  // namespace
}  // namespace quorvash
