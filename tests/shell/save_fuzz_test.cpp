/*
 * Loads thousands of randomly damaged save files, draws the game with what they gave, records a
 * kill and checks that nothing else in the slot was lost. Each round makes its file from its own
 * seed, puts it on the in-memory disk as the only file, and passes it through loading, drawing and
 * saving in one long-lived game. A file that cannot be decoded must instead survive unchanged
 * under another name.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "bare_game.hpp"
#include "engine/core/utf8.hpp"
#include "shell/saves/base64.hpp"
#include "shell/saves/progress.hpp"
#include "shell/text/formatting.hpp"

namespace quorvash {
namespace {

// KillsSP=1999 and coop_plays=49 each stand one short of an award, so a kill in an undamaged copy
// also earns one. The Ñ and Ú take two bytes each, so an edit can split a letter.
constexpr std::string_view sound_save =
    "[Other]\norg.quorvash.tembrile=1\nName=ÑANDÚ 2\nLang=1\nLastSave=1\n\n"
    "[Options]\nTurn=4.5\nEffects=0.35\nMusic=1\nFullscreen=0\nDifficulty=3\n\n"
    "[Stats]\nKills=2500\nKillsSP=1999\nTime=3725.5\n\n[Awards]\n2=1\ncoop_plays=49\n\n"
    "[BestTime]\n11=95.37\n216=120\n\n[OnslaughtScores]\n13=400\n\n[MissionsCompleteHard]\n11=1\n";

// clang-format off
constexpr std::string_view awkward_pieces[]{
    "\n", "\r", "=", "[", "]", "\n[]\n", "\n[ ]\n", "\n[Stats]\n", "\nKills=", "\nName=", "\n;", "#", " ", "\t", "\"",
    "-", "nan", "inf", "e308", "e-320", "99999999999", "0x1p4", "<<<END\n", "%s{}", "\xef\xbb\xbf", "\xf4\x90\x80\x80",
    "\xed\xa0\x80", "\xc3", {"\0", 1},
};
// clang-format on

void mutate(std::string& bytes, Random& random) {
    // The position may be one past the last byte, where replace and insert append and erase and
    // substr take nothing, so an empty string works too.
    const std::size_t at = random.index(bytes.size() + 1);
    // Nine times in ten an edit spans 1 to 4 bytes, otherwise up to 200.
    const std::size_t length = 1 + random.index(random.chance(0.9) ? 4 : 200);
    switch (random.index(5)) {
        case 0: bytes.replace(at, 1, 1, static_cast<char>(random.index(256))); break;
        case 1: bytes.erase(at, length); break;
        case 2: bytes.insert(random.index(bytes.size() + 1), bytes.substr(at, length)); break;
        // The length is squared, so a run is usually up to 16 bytes but can reach 40000.
        case 3: bytes.insert(at, length * length, static_cast<char>(random.index(256))); break;
        default:
            // When no line break comes before, rfind gives npos, and adding 1 wraps it to 0, the
            // start of the text.
            const std::size_t line_start = bytes.rfind('\n', at) + 1;
            bytes.insert(random.chance(0.3) ? line_start : at, random.pick(awkward_pieces));
    }
}

/// Most of the harm is done beneath the Base64, where it gets past the first check.
std::string mutated_save(Random& random) {
    std::string text{sound_save};
    for (int left = 1 + random.index(6); left > 0; --left) mutate(text, random);
    std::string stored = base64_encode(text);
    if (random.chance(0.1)) mutate(stored, random);
    return stored;
}

/// What a kill must leave as it is.
auto belongings(const SaveFile& file) {
    return std::tuple{file.name(), file.find(save_key::valid_check), file.find(save_key::turn_speed),
                      file.find(save_key::play_time), file.find(save_key::best_time(1, false))};
}

void load_and_draw(BareGame& driver) {
    Game& game = driver.game();
    load_savefile(game);
    load_highscores(game);

    const std::string name = game.saves.open_slot(1).name();
    // The limit counts characters, so the name is decoded before it is measured.
    EXPECT_LE(decode_utf8(name).size(), SaveFile::longest_name);
    // Only well-formed UTF-8 comes back unchanged from decoding and encoding.
    EXPECT_EQ(encode_utf8(decode_utf8(name)), name);

    const Records& records = game.state.records;
    // The loaded values are joined into the user name, so that odd times and speeds go through
    // formatting and drawing as well.
    game.state.slots.user_name = name + format_time(records.total_time, TimeForm::hours) +
                                 format_time(records.solo.mission(1).best_time) +
                                 format_number(game.state.options.turning.turn_speed, game.state.language);
    for (const auto& draw : driver.run().draw().platform.renderer.draws) {
        EXPECT_LT(draw.bounds().width(), 2 * driver.scene().size.x);
    }
}

/// For a long run, under the sanitizers, set QUORVASH_FUZZ_ROUNDS.
TEST(SaveFuzz, AnyBytesLoadAndDrawAndLoseNothingToAKill) {
    // A value that atoi reads as 0 runs no rounds, and the last check then fails, since 0 decoded
    // files are not more than 0.
    const char* asked = std::getenv("QUORVASH_FUZZ_ROUNDS");
    const int rounds = asked ? std::atoi(asked) : 2000;
    const std::string slot = slot_file_name(1);
    BareGame driver;
    driver.launch_at(SceneId::main_menu);
    auto& disk = driver.platform.files.stored;

    int decoded = 0;
    // Stops at the first failing seed, which the trace names and which makes the same file again.
    for (int seed = 0; seed < rounds && !HasFailure(); ++seed) {
        Random random(seed);
        const std::string bytes = mutated_save(random);
        SCOPED_TRACE("seed " + std::to_string(seed));
        disk = {{slot, bytes}};
        load_and_draw(driver);

        const SaveFile& in_store = driver.game().saves.open_slot(1);
        // The count and the belongings must be read before the kill, which rewrites the slot.
        const int kills_before = in_store.whole(save_key::kills);
        const auto belongings_before = belongings(in_store);
        record_kill(driver.game(), 1);
        // Decoded straight from the disk, so this checks what was really written.
        const auto after = SaveFile::decode(disk[slot]);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->whole(save_key::kills), std::min(999999, kills_before + 1));
        EXPECT_EQ(belongings(*after), belongings_before);

        if (SaveFile::decode(bytes)) {
            ++decoded;
        } else {
            EXPECT_EQ(disk[slot + ".damaged"], bytes);
        }
    }
    if (!HasFailure()) {
        // With 2000 rounds, more than 500 files must decode.
        EXPECT_GT(decoded, rounds / 4) << "too few of the files reach the parser to try it";
    }
}

}  // namespace
}  // namespace quorvash
