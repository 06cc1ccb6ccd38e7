/*
 * Checks how zombies arrive and how levels end: the reach, pace and mix of the spawners, the
 * intermission between waves, the conditions for a win and the speed that grows with the kills.
 * Tests set level.score to a value just short of a boundary, on it or past it, and run a few
 * frames for the game to notice. Where the field has to be cleared by real kills, take_bomb does
 * it.
 */
#include "fight.hpp"
#include "gameplay/enemies/mother_zombie.hpp"
#include "gameplay/enemies/spitting_zombies.hpp"
#include "gameplay/enemies/zombie.hpp"
#include "gameplay/enemies/zombie_explosive.hpp"
#include "gameplay/items/powerups.hpp"

namespace quorvash {
namespace {

void take_bomb(Arena& arena) {
    // The powerup lands where the player stands, so he takes it without moving, and three frames
    // are enough for the bomb to work.
    arena.add<PowerupBomb>({});
    arena.run(3);
}

TEST(Spawners, WorkOnlyAtAMiddleDistanceAndUpToTheCap) {
    // 80 is too near and 700 too far. At 400 the spawner has put out three Zombies and one
    // ZombieExplosive after 100 frames; in the second check the bool works counts as 1 or 0.
    for (const auto& [distance, works] : {std::pair{80.f, false}, {400, true}, {700, false}}) {
        Arena arena;
        arena.place("spawner", {distance, 0});
        arena.begin().run(100);
        EXPECT_EQ(arena.scene().count<Zombie>(), works ? 3 : 0);
        EXPECT_EQ(arena.scene().count<ZombieExplosive>(), works);
    }
}

TEST(Spawners, KeepOneBeatThatIsTwiceAsFastInCoopAndMixTheTypes) {
    for (const int players : {1, 2}) {
        Arena arena;
        for (const float y : {-300.f, 0.f, 300.f}) arena.place("spawner", {300, y});
        if (players == 2) arena.with_partner();
        arena.begin();
        double common = 0, ranged = 0, crawling = 0;
        for (int frame = 0; frame < 1000; ++frame) {
            arena.run();
            common += arena.scene().count<Zombie>();
            ranged += arena.scene().count<ZombieRanged>();
            crawling += arena.scene().count<ZombieCrawling>();
            // Destroying whatever was just counted keeps a zombie from being counted twice and
            // makes room under the cap for the next one.
            for (ParZombie& zombie : arena.scene().all<ParZombie>()) zombie.destroy();
        }
        const double all = common + ranged + crawling;
        // For one player 1800 zombies in 1000 frames are 1.8 a frame, or 0.6 from each of the
        // three spawners. Two players double that.
        EXPECT_NEAR(all / (1800 * players), 1, 0.06);  // The cap holds back a few second passes.
        EXPECT_NEAR(ranged / all, 0.15, 0.03);
        EXPECT_NEAR(crawling / all, 0.2125, 0.03);
    }
}

TEST(Waves, AnIntermissionFollowsTheWavesLastZombieAndRunsOnThroughAPause) {
    Arena arena;
    arena.place("spawner", {0, 500});
    arena.begin().state().level.score = 74;
    // This kill takes the score from 74 to 75 and ends the wave, but the zombies still standing
    // hold back the gong until they are gone too.
    arena.run(40).scene().first<ParZombie>()->hp = -1;
    arena.run(60);
    EXPECT_FALSE(arena.state().level.wave_started);
    EXPECT_EQ(times_played(arena, Sound::snd_gong), 0);

    for (ParZombie& zombie : arena.scene().all<ParZombie>()) zombie.destroy();
    toggle_pause(arena);
    arena.run(200);
    toggle_pause(arena);
    // The wait spans the 200 paused frames and the 188 after them without a zombie, and the next
    // wave shows up within 6 more.
    EXPECT_FALSE(arena.run(188).scene().any<ParZombie>());
    EXPECT_TRUE(arena.run(6).scene().any<ParZombie>());
    EXPECT_EQ(times_played(arena, Sound::snd_gong), 1);
}

TEST(Waves, ABombThatCarriesTheCountPastAWavesEndStillEndsIt) {
    Arena arena;
    arena.begin().state().level.score = 148;
    // Five kills from one bomb take the score from 148 to 153, so it jumps over the wave's end
    // instead of stopping on it.
    for (int each = 0; each < 5; ++each) arena.add<Zombie>({300, 0});
    take_bomb(arena);
    EXPECT_EQ(arena.state().level.score, 153);
    EXPECT_GT(arena.hud().intermission_frames_left(), 0);
}

TEST(Waves, FourHundredKillsAndAnEmptyFieldWinExceptInSurvival) {
    for (const SceneId level : {SceneId::onslaught_snow, SceneId::defence_farm, SceneId::survival_desert}) {
        Arena arena;
        arena.place("spawner", {0, 500});
        arena.begin(level).add<MotherZombie>({});
        arena.state().level.score = 400;
        const bool survival = level == SceneId::survival_desert;
        // The MotherZombie is not found as a ParZombie, so this sees only what the spawner makes:
        // nothing at 400 kills, except in survival. She does keep the level from being won until
        // the bomb kills her.
        EXPECT_EQ(arena.run(20).scene().any<ParZombie>(), survival);
        EXPECT_FALSE(arena.state().level.mission_complete);
        take_bomb(arena);
        EXPECT_EQ(arena.state().level.mission_complete, !survival);
    }
}

TEST(Waves, AZombieBombLeftOverDoesNotHoldUpTheWin) {
    Arena arena;
    arena.begin(SceneId::onslaught_beach).add<ZombieBomb>({300, 0});
    arena.state().level.score = 400;
    EXPECT_TRUE(arena.run().state().level.mission_complete);
}

TEST(Missions, AreWonWithTheLastCocoonEvenIfItsBurstIsTheEndOfHim) {
    Arena arena;
    arena.begin(SceneId::mission_facility).run(10);
    EXPECT_FALSE(arena.state().level.over());
    arena.scene().first<ZombieBomb>()->hp = 0;
    arena.player().health() = 0;
    // The loss comes first and the win one frame later, which also takes player_died back.
    EXPECT_TRUE(arena.run().state().level.player_died);
    EXPECT_TRUE(arena.run().state().level.mission_complete);
    EXPECT_FALSE(arena.state().level.player_died);
}

TEST(Waves, ZombiesSpeedUpWithTheKillsToACap) {
    struct Case {
        SceneId level;
        bool coop;
        int kills;
        // The speed in the first frame and the one in the frames after it, which differ where a
        // cap or a further rise sets in late.
        float at_once, from_then_on;
    };
    using enum SceneId;
    // The first three rows fit 1 plus a step for every 25 kills: 24 gives 1, 99 gives 4 and 130
    // gives 6. That 6 lasts a single frame before the speed is held at 4.25.
    const Case cases[]{{onslaught_snow, false, 24, 1, 1},          {onslaught_snow, false, 99, 4, 4},
                       {onslaught_snow, false, 130, 6, 4.25},      {defence_farm, false, 99, 1.68, 1.68},
                       {defence_farm, false, 300, 1.785, 1.785},   {defence_farm, true, 0, 0.4074, 0.4074},
                       {mission_facility, false, 0, 4.025, 4.025}, {mission_beach_2, false, 20, 6.9, 6.9},
                       {mission_beach_2, false, 40, 7.9, 7.9143}};
    for (const auto& [level, coop, kills, at_once, from_then_on] : cases) {
        SCOPED_TRACE(testing::Message{} << scene_name(level) << " at " << kills);
        Arena arena;
        if (coop) arena.with_partner();
        arena.begin(level).state().level.score = kills;
        arena.state().play.difficulty = Difficulty::the_grinder;
        // The settled value is checked twice, so a speed that kept creeping would fail.
        for (const float speed : {at_once, from_then_on, from_then_on}) {
            arena.run();
            EXPECT_NEAR(arena.hud().zombie_speed, speed, 1e-4);
        }
    }
}

}  // namespace
}  // namespace quorvash
