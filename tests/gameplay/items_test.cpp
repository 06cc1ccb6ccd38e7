/*
 * Plays short scenes with health packs, power-ups and the Defence crate and checks what they do to
 * the frame. Objects that belong to the level go to place before begin, while add drops one into
 * the level that is already running. Time then passes in counted frames, so a pair such as 374
 * frames and one more pins down the moment when something changes. The crate tests share defend
 * for their setup.
 */
#include "fight.hpp"
#include "gameplay/enemies/mother_zombie.hpp"
#include "gameplay/enemies/spitting_zombies.hpp"
#include "gameplay/enemies/zombie.hpp"
#include "gameplay/enemies/zombie_explosive.hpp"
#include "gameplay/hazards/fire.hpp"
#include "gameplay/items/health_pack.hpp"
#include "gameplay/items/powerups.hpp"
#include "gameplay/items/supples.hpp"

namespace quorvash {
namespace {

// The numbers trace a heal of 1.5 a frame: the pack is taken in the frame that toggle_pause plays,
// then 20 + 53 * 1.5 = 99.5, and the next frame stops at 100 instead of 101. The game stays paused
// throughout.
TEST(HealthPacks, WaitForSomeoneToBeHurtAndThenHealThroughAPause) {
    Arena arena;
    arena.place("health_pack", {});
    arena.begin().run(5);
    EXPECT_EQ(arena.state().level.health_packs, 1);
    arena.player().health() = 20;
    toggle_pause(arena);
    EXPECT_EQ(arena.state().level.health_packs, 0);
    arena.run(53);
    EXPECT_EQ(arena.player().health(), 99.5);
    EXPECT_FALSE(arena.run().scene().any<HealthPack>());
    EXPECT_EQ(arena.player().health(), 100);
}

TEST(HealthPacks, AreScarceOnHardMissionsAndInCoop) {
    using enum SceneId;
    using enum Difficulty;
    // Level, difficulty, co-op, and how many of the three packs placed below remain: Hard Life in
    // mission_snow keeps 1 of 3.
    const std::tuple<SceneId, Difficulty, bool, int> cases[]{
        {mission_snow, average_joe, false, 3},   {mission_snow, hard_life, false, 1},
        {mission_snow, the_grinder, false, 0},   {mission_jungle, the_grinder, false, 1},
        {mission_snow, easy_street, true, 0},    {mission_jungle, easy_street, true, 3},
        {onslaught_snow, the_grinder, false, 3}, {onslaught_jungle, easy_street, true, 0}};
    for (const auto& [level, difficulty, coop, packs] : cases) {
        Arena arena;
        for (const float x : {100.f, 200.f, 300.f}) arena.place("health_pack", {x, 0});
        if (coop) arena.with_partner();
        // The difficulty is set after the level has begun, so jump_to enters it again for the
        // choice to count.
        arena.begin(level).state().play.difficulty = difficulty;
        arena.jump_to(level);
        EXPECT_EQ(arena.scene().count<HealthPack>(), packs) << scene_name(level);
        EXPECT_EQ(arena.state().level.health_packs, packs) << scene_name(level);
    }
}

// Five enemies meet the bomb while a saw and a fire may hurt them too. A death counted twice would
// push the score or the saved kills past 5.
TEST(Powerups, TheBombsKillsAreSavedOnceWhateverElseHurtsThemInThatFrame) {
    Arena arena;
    arena.begin().run();
    arena.give(Weapon::saw).add<PowerupBomb>({});
    arena.add<Zombie>({45, 10});
    arena.add<ZombieRanged>({300, 0});
    arena.add<Fire>({300, 0});
    arena.add<ZombieExplosive>({-30, 0});
    arena.add<ZombieBomb>({0, 40});
    arena.add<MotherZombie>({});
    arena.run(3);
    EXPECT_FALSE(arena.scene().any<ParEnemy>());
    EXPECT_EQ(arena.state().level.score, 5);
    EXPECT_EQ(saved(arena, save_key::kills), 5);
    EXPECT_GE(arena.hud().bar(Weapon::saw), 100);
}

TEST(Powerups, OneShotKillsEvenTheMother) {
    Arena arena;
    arena.begin().give(Weapon::ak).add<PowerupOneShotKills>({});
    arena.aim(arena.player().heading_to(arena.add<MotherZombie>({})));
    // The trigger is down for a single frame, and the 20 frames after it give the shot time to
    // land.
    arena.hold_pointer().run().hold_pointer(false).run(20);
    EXPECT_EQ(arena.state().level.score, 1);
    EXPECT_EQ(arena.hud().bar(Weapon::ak), 2.75 * 1.5);
}

TEST(Powerups, RunOutOnTimeEvenWhilePaused) {
    // The second number is how many frames longer the first power-up lasts in that mode. It counts
    // once: in Defence one_shot ends at frame 475 after the pause and penetration 375 frames
    // later, at 850.
    for (const auto& [level, extra] : {std::pair{SceneId::onslaught_snow, 0}, {SceneId::defence_farm, 100}}) {
        Arena arena;
        arena.begin(level).add<PowerupOneShotKills>({});
        arena.add<PowerupPenetration>({});
        toggle_pause(arena);
        EXPECT_TRUE(arena.run(374 + extra).state().level.one_shot);
        EXPECT_FALSE(arena.run().state().level.one_shot);
        EXPECT_TRUE(arena.run(374).state().level.penetration);
        EXPECT_FALSE(arena.run().state().level.penetration);
    }
}

TEST(Powerups, KeepComingWhateverTheDiceSayAndTwentyEarnAnAward) {
    Arena arena;
    arena.place("pickup_spawner", {});
    arena.begin(SceneId::defence_farm);
    for (int taken = 0; taken < 200; ++taken) {
        // The check comes right as the count reaches taken, when the award for 20 is not yet in
        // the records; at 21 it must be.
        EXPECT_EQ(arena.state().records.has(Award::skulls_20), taken > 20);
        arena.run(74);
        // Nothing may be collected in the first 74 frames, and the next one must be within 31
        // more, so each takes 75 to 105 frames.
        ASSERT_EQ(arena.hud().skulls, taken);
        ASSERT_TRUE(arena.run_until([&] { return arena.hud().skulls > taken; }, 31));
    }
    EXPECT_EQ(saved(arena, save_key::award(Award::skulls_20)), 1);
}

TEST(Powerups, WaitForTheGoldenSkullWhichIsSavedAtOnceAndThenComeOneAtATime) {
    Arena arena;
    arena.place("gold_skull", {50, 0});
    for (const float y : {-200.f, 200.f}) arena.place("pickup_spawner", {0, y});
    // The one counted here is the golden skull itself, as both spawners hold back until it is
    // taken.
    EXPECT_EQ(arena.begin(SceneId::mission_snow).run(600).scene().count<ParPowerup>(), 1);
    arena.hold(Key::d).run(10).hold(Key::d, false);
    EXPECT_EQ(saved(arena, save_key::gold_skull(2, false)), 1);
    EXPECT_EQ(arena.hud().skulls, 0);
    EXPECT_EQ(arena.run(230).scene().count<ParPowerup>(), 0);
    EXPECT_EQ(arena.run(600).scene().count<ParPowerup>(), 1);
}

// The reference points into the scene, so it is good only while that level stands.
Supples& defend(Arena& arena) {
    arena.place("supples", {0, -300});
    return *arena.begin(SceneId::defence_farm).scene().first<Supples>();
}

TEST(Supplies, ALoneZombieFromAnySideWearsThemDownWithoutABreak) {
    for (int side = 0; side < 360; side += 25) {
        Arena arena;
        const Supples& supplies = defend(arena);
        const Level& level = arena.state().level;
        // A different score for each side, from 0 to 116, shows that the wear does not depend on
        // it.
        arena.state().level.score = side / 3;
        arena.add<Zombie>(Vec2{0, -300} + along(side, 120));
        ASSERT_TRUE(arena.run_until([&] { return level.supplies_under_attack; }, 200)) << side;
        // The counts fit a steady 0.13 a frame: 769 frames take 99.97 of the crate's 100, and one
        // more passes it. A break in the attack would delay the end.
        EXPECT_FALSE(arena.run(769).state().level.over());
        EXPECT_TRUE(arena.run().state().level.supplies_destroyed) << side << ": " << supplies.hp;
        EXPECT_FALSE(level.player_died || level.mission_complete);
    }
}

TEST(Supplies, AreSpatAtAndBurstUponFromAnySideButCrawlersGoForThePlayer) {
    const auto wear_by = [](const char* type, int side) {
        Arena arena{Os::gnu_linux, static_cast<std::uint64_t>(side)};
        const Supples& supplies = defend(arena);
        arena.scene().create(type, supplies.position() + along(side, 100));
        arena.run(200);
        return 100 - supplies.hp;
    };
    int harmful_bursts = 0;
    for (int side = 0; side < 360; side += 18) {
        EXPECT_NEAR(wear_by("zombie_ranged", side), 2 * 0.13, 1e-6) << side;
        harmful_bursts += wear_by("zombie_explosive", side) > 0;
    }
    EXPECT_GE(harmful_bursts, 15);
    // At 270 the crawler starts between the crate and the player, who is the one it should go for.
    EXPECT_EQ(wear_by("zombie_crawling", 270), 0);
}

TEST(Supplies, KeepThePlayerAndHisShotsOff) {
    Arena arena;
    const Supples& supplies = defend(arena);
    // The dummy stands beyond the crate in the line of fire, so any damage to it means that a shot
    // got through.
    const Dummy behind{arena, {0, -400}};
    arena.give(Weapon::ak).aim(90).hold_pointer().hold(Key::w).run(100);
    // The map's y grows downwards and W walks towards smaller y, so a larger y means that the
    // player is still on the near side.
    EXPECT_GT(arena.player().position().y, supplies.position().y);
    EXPECT_EQ(supplies.hp, 100);
    EXPECT_EQ(behind.damage(), 0);
}

}  // namespace
}  // namespace quorvash
