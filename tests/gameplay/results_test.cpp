/*
 * Checks what the results screen shows and what reaches the save files after a win, a loss, a quit
 * or a retry. Most tests bring a level to its end, through win_after or by setting the state that
 * ends it, wait with reaches_results and then compare the texts on screen with the stored file.
 * The co-op tests seat a second player on the second file, so one result is measured against two
 * records. The last test holds back the disk to see that leaving waits for it.
 */
#include "gameplay/enemies/zombie.hpp"
#include "gameplay/on_screen.hpp"

namespace quorvash {
namespace {

using testing::ElementsAre;

constexpr SceneId snow_mission = SceneId::mission_snow;
constexpr int snow = 2;
constexpr int fade_frames = 70;

const std::string first_file = slot_file_name(1);
const std::string second_file = slot_file_name(2);

/// Wins the mission in play after so many seconds.
void win_after(Arena& arena, int seconds) {
    arena.run(seconds * frames_per_second);
    for (ParEnemy& enemy : arena.scene().all<ParEnemy>()) enemy.hp = -1;
    // A failed ASSERT returns only from this helper, so the calling test goes on and reports its
    // own failures as well.
    ASSERT_TRUE(reaches_results(arena, fade_frames));
}

// The 2 in user_p2 is the slot number that second_file was named from, so the two have to change
// together.
void seat_player_two(Arena& arena) { arena.store(second_file, save_key::valid_check, 1).state().slots.user_p2 = 2; }

// Time and mark are kept independently. The first round takes 4 seconds with a hit and sets only
// the time, the second takes 6 without a hit and earns only the mark, and the third takes 2 with a
// hit, which improves the time and leaves the mark in place.
TEST(Results, AMissionKeepsItsBestTimeAndItsMarks) {
    Arena arena;
    const auto best_time = [&] { return arena.stored(first_file).whole(save_key::best_time(snow, false)); };
    // Stays in the same arena, so the records of earlier rounds are there for the next one to
    // meet. A single point of damage is enough to miss the zero damage award.
    const auto play_again = [&](bool hurt) -> Arena& {
        arena.jump_to(snow_mission).tap(Key::escape);
        if (hurt) arena.player().hurt(1);
        return arena;
    };

    arena.begin(snow_mission).player().hurt(1);
    win_after(arena, 4);
    EXPECT_THAT(buttons(arena), ElementsAre("Exit"));
    EXPECT_TRUE(shows(arena, "Mission Time: 00:04 NEW BEST!"));
    EXPECT_TRUE(shows(arena, "Zero Damage Award Not Recieved"));
    // The line with the best time appears only when the round did not set it.
    EXPECT_FALSE(shows(arena, "Your Best Mission Time: 00:04"));
    EXPECT_FALSE(arena.stored(first_file).flag(save_key::not_hit(snow, false)));

    win_after(play_again(/*hurt=*/false), 6);
    EXPECT_TRUE(shows(arena, "Mission Time: 00:06"));
    EXPECT_TRUE(shows(arena, "Your Best Mission Time: 00:04"));
    EXPECT_TRUE(shows(arena, "Zero Damage Award Recieved"));
    EXPECT_EQ(best_time(), 4);

    win_after(play_again(/*hurt=*/true), 2);
    EXPECT_TRUE(shows(arena, "Zero Damage Award Already Recieved"));
    EXPECT_TRUE(arena.stored(first_file).flag(save_key::not_hit(snow, false)));
    EXPECT_EQ(best_time(), 2);
}

TEST(Results, InCoopEachFileKeepsItsOwnBestTime) {
    const SaveKey time = save_key::best_time(snow, true);
    Arena arena;
    // The result of 4 seconds falls between the two records: the first file keeps its 2, the
    // second goes from 9 to 4.
    arena.store(first_file, time, 2).store(second_file, time, 9);
    seat_player_two(arena.with_partner().begin(snow_mission));
    win_after(arena, 4);

    EXPECT_TRUE(shows(arena, "Mission Time: 00:04"));
    EXPECT_EQ(arena.stored(first_file).whole(time), 2);
    EXPECT_EQ(arena.stored(second_file).whole(time), 4);
    for (const std::string& file : {first_file, second_file}) {
        // A co-op win marks the co-op mission in both files and leaves the solo mark unset in
        // both.
        for (const bool coop : {false, true}) {
            EXPECT_EQ(arena.stored(file).flag(save_key::mission_complete(arena.state().play.difficulty, snow, coop)),
                      coop);
        }
    }
}

TEST(Results, AScoreGoesIntoEachFileThatItBeatsEvenAfterQuitting) {
    constexpr int score = 120;
    for (const SceneId level : {SceneId::onslaught_snow, SceneId::defence_farm, SceneId::survival_desert}) {
        // In the first pair 120 beats the first file's 100 but not the second's 130. In the second
        // pair it only equals the first file's best, which does not count as a new one, while the
        // second file rises from 50 to 120.
        for (const auto& [first_best, second_best] : {std::pair{100, 130}, {score, 50}}) {
            SCOPED_TRACE(scene_name(level));
            const SaveKey key = save_key::best_score(level_kind(level), true);
            Arena arena;
            arena.store(first_file, key, first_best).store(second_file, key, second_best);
            seat_player_two(arena.with_partner().begin(level));
            arena.state().level.score = score;
            arena.tap(Key::escape).click("Quit");

            EXPECT_TRUE(shows(arena, "Mission Aborted!"));
            EXPECT_TRUE(shows(arena, first_best < score ? "Your Score: 120 NEW BEST!" : "Your Score: 120"));
            EXPECT_TRUE(shows(arena, "Your Best Score: 120"));
            EXPECT_EQ(arena.stored(first_file).whole(key), score);
            EXPECT_EQ(arena.stored(second_file).whole(key), std::max(score, second_best));
            EXPECT_THAT(buttons(arena), ElementsAre("Exit"));
            EXPECT_EQ(arena.click("Exit").scene().id(),
                      level == SceneId::survival_desert ? SceneId::main_menu : SceneId::level_select);
        }
    }
}

TEST(Results, QuitAbortsALevelThatEndsInTheFrameOfTheClick) {
    // Each case carries a pointer to the Level member that ends this kind of level, so the body
    // can set either through the same line.
    for (const auto& [level, outcome] : {std::pair{SceneId::onslaught_snow, &Level::player_died},
                                         {SceneId::defence_snow, &Level::supplies_destroyed}}) {
        SCOPED_TRACE(scene_name(level));
        Arena arena;
        // Quit is pressed here but not yet released. The outcome is set while the pointer is down,
        // so the release and the level's end meet in the same frame.
        arena.begin(level).tap(Key::p).point_at(arena.button("Quit")->position()).hold_pointer().run();
        arena.state().level.*outcome = true;
        // The limit of 3 frames leaves no room for the fade that other tests allow for.
        ASSERT_TRUE(reaches_results(arena.hold_pointer(false), 3));
        EXPECT_TRUE(shows(arena, "Mission Aborted!"));
        EXPECT_FALSE(arena.state().level.over());
    }
}

TEST(Results, OnlyAWonMapIsComplete) {
    for (const SceneId level : {SceneId::onslaught_snow, SceneId::defence_snow}) {
        for (const bool won : {false, true}) {
            Arena arena;
            // 400 kills win the map. The losing case stops one short and takes all of the player's
            // health.
            arena.begin(level).state().level.score = won ? 400 : 399;
            if (!won) arena.player().hurt(Level::full_health);
            ASSERT_TRUE(reaches_results(arena, fade_frames));
            EXPECT_TRUE(shows(arena, won ? "Objective Complete!" : "You're Dead!"));
            const GameMode mode = level_kind(level).game_mode;
            EXPECT_EQ(arena.stored(first_file).flag(save_key::map_complete(mode, snow, false)), won);
            EXPECT_EQ(arena.state().records.solo.map(mode, snow).complete, won);
            // A dying player passes through the low health at which the heart beats, so the sound
            // has to be stopped by the time the results are up.
            EXPECT_FALSE(arena.platform.audio.is_playing(Sound::snd_heart_beat));
        }
    }
}

TEST(Results, RetryStartsALostMissionAfresh) {
    Arena arena;
    arena.weather = Weather::night;
    // The zombie at 200 dies at once and supplies the one kill, while the one added next stands on
    // the player and kills him within the 300 frames.
    arena.begin(SceneId::mission_snow_2).add<Zombie>({200, 0}).hp = -1;
    arena.add<Zombie>({});
    ASSERT_TRUE(reaches_results(arena, 300));
    EXPECT_TRUE(shows(arena, "You're Dead!"));
    EXPECT_FALSE(arena.state().mission_record().complete_on_any());
    EXPECT_EQ(arena.state().level.score, 1);

    arena.click("Retry");
    EXPECT_EQ(arena.scene().id(), SceneId::mission_snow_2);
    EXPECT_EQ(arena.state().play.weather, Weather::night);
    // The kill from the lost round must not carry over, whereas the weather, set before the first
    // begin, must.
    EXPECT_TRUE(shows(arena.click("Start"), "Kills: 0/1"));
    EXPECT_EQ(arena.player().health(), Level::full_health);
}

/// On a disk too slow to have written anything by itself, the kills are on it as soon as the player leaves the level or
/// the game, or the system sends the game away.
TEST(Results, LeavingALevelOrTheGameWaitsUntilTheSavesAreOnTheDisk) {
    const std::pair<const char*, std::function<void(Arena&)>> ways_out[]{
        {"the results", [](Arena& arena) { win_after(arena, 1); }},
        {"quitting the level", [](Arena& arena) { arena.tap(Key::escape).click("Quit"); }},
        {"the system's pause",
         [](Arena& arena) {
             arena.platform.input.next.os_paused = true;
             arena.run();
         }},
        {"a new run", [](Arena& arena) { arena.launch(); }},
    };
    for (const auto& [way_out, leave] : ways_out) {
        SCOPED_TRACE(way_out);
        Arena arena;
        MemoryFiles& disk = arena.platform.files;
        arena.begin(snow_mission);
        // The disk is held only after the level has begun, so first_file is already stored and can
        // be decoded below.
        disk.held = true;
        arena.add<Zombie>({200, 0}).hp = -1;
        arena.run(2);
        // Without a write still waiting here, the checks after leaving would pass even if leaving
        // waited for nothing.
        ASSERT_TRUE(disk.waiting());
        EXPECT_EQ(SaveFile::decode(disk.stored[first_file])->whole(save_key::kills), 0);

        leave(arena);
        EXPECT_FALSE(disk.waiting());
        // At least 1, because win_after also kills the enemies that the mission itself holds.
        EXPECT_GE(SaveFile::decode(disk.stored[first_file])->whole(save_key::kills), 1);
    }
}

}  // namespace
}  // namespace quorvash
