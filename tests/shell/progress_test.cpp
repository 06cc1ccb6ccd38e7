/*
 * Puts save text into an in-memory file, loads it into the game's options and records, and checks
 * both what the state then holds and what the record functions write back. The fixture launches in
 * a mission scene, so each test starts with a running game whose state and files it can change.
 * Tests chain their steps on that shared state: a load replaces what the previous one left, and a
 * recorded event shows up both in the records and in the slot's file.
 */
#include "shell/saves/progress.hpp"

#include <gtest/gtest.h>

#include "bare_game.hpp"
#include "shell/saves/base64.hpp"

namespace quorvash {
namespace {

class ProgressTest : public testing::Test, public BareGame {
protected:
    void SetUp() override { launch_at(SceneId::mission_facility); }

    /// The text is spelt out in these tests, since players' files depend on its every name.
    const Records& load(const std::string& ini) {
        // The slot is stored as Base64, so the plain text has to be encoded first. The result is a
        // reference into the game's state, so a caller that keeps it sees the values of later
        // loads too.
        platform.files.stored["Quorvash_Tembrile_Save_1"] = base64_encode(ini);
        load_savefile(game());
        load_highscores(game());
        return state().records;
    }

    SaveFile slot(int number) { return stored(slot_file_name(number)); }
};

TEST_F(ProgressTest, LoadsASlotsOptionsAndFallsBackToTheDefaults) {
    // Held by reference, so the checks after the second load read the new values.
    const Options& options = state().options;
    // Effects=1.4 and Voice=-1 lie outside 0 to 1 and are brought to the nearer end, 1 and 0.
    load("[Options]\nTouchJoys=1\nInvert=1\nTurn=4.5\nEffects=1.4\nMusic=0.25\nVoice=-1\nDifficulty=2.6\n");
    EXPECT_TRUE(options.floating_joys && options.turning.invert);
    EXPECT_EQ(options.turning.turn_speed, 4.5);
    EXPECT_EQ(std::tuple(options.effects_volume, options.music_volume, options.voice_volume), std::tuple(1, 0.25, 0));
    EXPECT_EQ(state().play.difficulty, Difficulty::the_grinder);
    // The heartbeat follows the music volume, so a gain of 0.25 shows that the loaded option
    // reaches the sounds.
    game().sounds.play(Sound::snd_heart_beat);
    EXPECT_EQ(platform.audio.heard_gain(Sound::snd_heart_beat), 0.25);

    load("");
    EXPECT_FALSE(options.floating_joys || options.turning.invert);
    EXPECT_EQ(options.turning.turn_speed, 3.5);
    EXPECT_EQ(std::tie(options.effects_volume, options.music_volume, options.voice_volume), std::tuple(0.7, 0.9, 0.8));
    EXPECT_EQ(state().play.difficulty, Difficulty::the_grinder) << "a slot without one leaves it as it is";
}

TEST_F(ProgressTest, ANumberTooLargeToHoldTakesASettingToItsEndAndMakesNoRecord) {
    // One text goes into settings and records alike, and they treat it differently. Past what a
    // double holds, a setting goes to the end of its range, but a record stays at nothing, so that
    // no award or best time comes from a broken number. An empty best_time means no record, which
    // is not the same as a time of 0.
    struct Row {
        std::string stored;
        double volume, turn_speed;
        int kills;
        double play_time, coop_plays;
        std::optional<double> best_time;
        bool award;
    };
    const Row rows[]{
        // stored, volume, turn speed, kills, play time, co-op games, best time, award
        {"1e400", 1, 10, 0, 0, 0, std::nullopt, false},  // More than a double holds.
        {"inf", 1, 10, 0, 0, 0, std::nullopt, false},
        {"-1e400", 0, 1, 0, 0, 0, std::nullopt, false},
        {"-inf", 0, 1, 0, 0, 0, std::nullopt, false},
        {"nan", 0.9, 3.5, 0, 0, 0, std::nullopt, false},           // No number at all: the defaults.
        {"1e-400", 0, 1, 0, 0, 0, 0, false},                       // Too near 0 to hold, so 0.
        {"1e300", 1, 10, 999999, 99999999, 999999, 999999, true},  // Held, so only brought into range.
    };
    for (const Row& row : rows) {
        const std::string& number = row.stored;
        // Award 9 is the pacifist one and is stored directly, while the award for 100 games
        // follows from coop_plays. With 1e300 the count becomes 999999, which is past 100, so both
        // are held.
        const Records& records =
            load("[Options]\nMusic=" + number + "\nTurn=" + number + "\n[Stats]\nKills=" + number + "\nTime=" + number +
                 "\n[Awards]\ncoop_plays=" + number + "\n9=" + number + "\n[BestTime]\n11=" + number + "\n");
        const Options& options = state().options;
        EXPECT_EQ(options.music_volume, row.volume) << number;
        EXPECT_EQ(options.turning.turn_speed, row.turn_speed) << number;
        EXPECT_EQ(std::tuple(records.total_kills, records.total_time, records.coop_plays),
                  std::tuple(row.kills, row.play_time, row.coop_plays))
            << number;
        EXPECT_EQ(records.solo.mission(1).best_time, row.best_time) << number;
        EXPECT_EQ(records.has(Award::pacifist), row.award) << number;
        EXPECT_EQ(records.has(Award::coop_games_100), row.award) << number;
    }
}

TEST_F(ProgressTest, LoadsEveryKindOfRecordAndForgetsThemWithTheSlot) {
    // A key starts with 1 for solo or 2 for co-op, and the rest is the map or mission: 13 is solo
    // map 3, 111 is solo mission 11 and 216 is co-op mission 16. Survival scores use the same
    // first digit. Whole values are rounded, so 12.6 loads as 13, and 5000000 is held down to
    // 999999.
    const Records& records = load(
        "[OnslaughtScores]\n13=12.6\n[DefenseScores]\n28=5000000\n[SurvivalScores]\n15=40\n25=80\n"
        "[OnslaughtComplete]\n23=1\n15=1\n25=1\n[DefenseComplete]\n11=0.6\n12=0.5\n"
        "[MissionsCompleteEasy]\n11=1\n[MissionsCompleteNormal]\n12=1\n[MissionsCompleteHard]\n13=1\n216=1\n"
        "[MissionsCompleteVeryHard]\n15=1\n[BestTime]\n111=95.37\n11=-5\n[GoldSkull]\n21=1\n[NotHit]\n116=1\n"
        "[Stats]\nKills=321\nTime=60.5\n[Awards]\n9=0.6\n");
    EXPECT_EQ(records.solo.map(GameMode::onslaught, 3).score, 13);
    EXPECT_EQ(records.coop.map(GameMode::defence, 8).score, 999999);
    EXPECT_EQ(std::pair(records.solo.survival_score, records.coop.survival_score), std::pair(40, 80));
    // Map 5 is complete both solo and in co-op but counts once, so maps 3 and 5 make two.
    EXPECT_EQ(records.count_maps(GameMode::onslaught), 2);
    // A flag of 0.6 counts as set and one of 0.5 does not, so only map 1 is complete.
    EXPECT_EQ(records.count_maps(GameMode::defence), 1);
    EXPECT_TRUE(records.coop.mission(16).complete_on(Difficulty::hard_life));
    // Solo missions 1, 2, 3 and 5 and co-op mission 16, each completed on some difficulty.
    EXPECT_EQ(records.count_missions(), 5);
    // The run starts at mission 1 and ends at the first gap: 1, 2 and 3 are done and 4 is not.
    // Co-op has only mission 16, so its run is 0.
    EXPECT_EQ(records.solo.count_missions_in_a_row(), 3);
    EXPECT_EQ(records.coop.count_missions_in_a_row(), 0);
    EXPECT_EQ(records.solo.mission(11).best_time, 95.37);
    // A negative time is no record, so the stored -5 loads as none.
    EXPECT_EQ(records.solo.mission(1).best_time, std::nullopt);
    EXPECT_TRUE(records.coop.mission(1).gold && records.solo.mission(16).not_hit && records.has(Award::pacifist));
    EXPECT_EQ(std::pair(records.total_kills, records.total_time), std::pair(321, 60.5));

    load("");
    EXPECT_EQ(records.count_missions() + records.count_gold() + records.solo.survival_score + records.total_kills, 0);
    EXPECT_FALSE(records.solo.mission(11).best_time || records.has(Award::pacifist));
}

TEST_F(ProgressTest, CoOpAwardsFollowFromTheCountOfGames) {
    for (const auto& [plays, fifty, hundred] :
         {std::tuple{"100", true, true}, {"99", true, false}, {"50", true, false}, {"49", false, false}}) {
        const Records& records = load(std::string{"[Awards]\ncoop_plays="} + plays);
        EXPECT_EQ(records.has(Award::coop_games_50), fifty) << plays;
        EXPECT_EQ(records.has(Award::coop_games_100), hundred) << plays;
    }
    // The last row left 49 games loaded, so this one makes the fiftieth and earns the award during
    // play.
    record_coop_play(game());
    EXPECT_TRUE(state().records.has(Award::coop_games_50));
    EXPECT_EQ(slot(1).whole(save_key::coop_plays), 50);
}

TEST_F(ProgressTest, SkullsFoundAloneAndInCoOpAddUpToTheAward) {
    for (int mission = 1; mission <= mission_count; ++mission) {
        EXPECT_FALSE(state().records.has(Award::all_gold));
        state().play.map = mission;
        // Missions up to 8 are played alone and the later ones in co-op, so neither side has every
        // skull. The check at the top of the loop shows that the award waits for the last one.
        state().play.coop = mission > 8;
        record_gold_skull(game());
    }
    EXPECT_TRUE(state().records.has(Award::all_gold));
    EXPECT_TRUE(launch_at(SceneId::main_menu).state().records.has(Award::all_gold));
    EXPECT_FALSE(state().records.has(Award::all_without_damage));
}

TEST_F(ProgressTest, KillsAloneEarnTheirAwardsForGood) {
    // The total starts one below its ceiling of 999999, yet the awards go by the kills made alone:
    // 1998 + 1 + 1 reaches 2000, another 7999 stops at 9999, and 5 more pass 10000.
    const Records& records = load("[Stats]\nKills=999998\nKillsSP=1998\n");
    record_kill(game(), 1);
    EXPECT_FALSE(records.has(Award::kills_2000));
    record_kill(game(), 1);
    EXPECT_TRUE(records.has(Award::kills_2000));
    record_kill(game(), 7999);
    EXPECT_FALSE(records.has(Award::kills_10000));
    record_kill(game(), 5);

    launch_at(SceneId::main_menu);
    EXPECT_TRUE(state().records.has(Award::kills_2000) && state().records.has(Award::kills_10000));
    EXPECT_EQ(state().records.total_kills, 999999);
}

TEST_F(ProgressTest, CoOpAddsToWhatEachPlayersOwnFileHolds) {
    // Slot 4 starts with values of its own, so adding to them can be told from copying slot 1 over
    // them: 100 + 2 gives 102, and 0.25 + 10.5 gives 10.75.
    store(slot_file_name(4), save_key::kills, 100).store(slot_file_name(4), save_key::play_time, 0.25);
    state().slots.user_p2 = 4;
    record_kill(game(), 1);  // Alone, with a second slot left over from an earlier game.
    state().play.coop = true;
    record_kill(game(), 2);
    record_play_time(game(), 10.5);
    state().slots.user_p2.reset();
    record_kill(game(), 4);

    // Slot 1 gets every kill, 1 + 2 + 4. Only the first was made with co-op off, so it alone
    // counts as a kill made alone.
    EXPECT_EQ(slot(1).whole(save_key::kills), 7);
    EXPECT_EQ(slot(1).whole(save_key::kills_alone), 1);
    EXPECT_EQ(slot(1).number(save_key::play_time), 10.5);
    EXPECT_EQ(slot(4).whole(save_key::kills), 102);
    EXPECT_EQ(slot(4).whole(save_key::kills_alone), 0);
    EXPECT_EQ(slot(4).number(save_key::play_time), 10.75);
}

TEST(TimeChallenge, CoOpTargetsRoundTheirHalvesUp) {
    constexpr int targets[]{93, 88, 42, 105, 109, 100, 88, 89, 194, 104, 53, 165, 111, 141, 160, 114};
    // The targets stand in mission order, starting at mission 1, so a new entry must go in its
    // mission's place.
    for (int mission = 1; const int target : targets) EXPECT_EQ(time_challenge(mission++, true), target);
}

}  // namespace
}  // namespace quorvash
