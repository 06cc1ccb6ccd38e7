/*
 * Drives whole games through menus, fights and results, then checks the records that are left.
 * Objects placed first become the level that stand_in_for names, and launch_at opens the main
 * menu, from which clicks and key presses lead on. The fighting is done by fight_until, which aims
 * afresh before each frame, and fight_to_the_end follows it to the results screen. A second
 * launch_at reads the records in a newly started game.
 */
#include "gameplay/enemies/par_zombie.hpp"
#include "gameplay/on_screen.hpp"

// From the main menu to the results and back, by nothing but a player's input.

namespace quorvash {
namespace {

constexpr int minute = 60 * frames_per_second;

/// Stands and fires at whatever is nearest. False when the level ends first.
[[nodiscard]] bool fight_until(Arena& arena, const std::function<bool()>& happened) {
    arena.hold_pointer();
    // The condition is asked before each frame, with five minutes of play as the limit, so a fight
    // that gets nowhere fails instead of hanging.
    for (int frame = 0; frame < 5 * minute && !happened() && !arena.state().level.over(); ++frame) {
        const ParEnemy* enemy = arena.scene().nearest<ParEnemy>(arena.player().position());
        if (enemy) arena.aim(arena.player().heading_to(*enemy));
        arena.run();
    }
    arena.hold_pointer(false);
    // Asked once more, so that something that happens in the very last frame counts even if the
    // level ended with it.
    return happened();
}

// A lost level is over as well, so callers check for the victory themselves. If the fight runs out
// of time, the wait for the results is skipped.
[[nodiscard]] bool fight_to_the_end(Arena& arena) {
    return fight_until(arena, [&] { return arena.state().level.over(); }) && reaches_results(arena, minute);
}

TEST(Journeys, AMissionIsWonAndItsRecordsOutliveTheGame) {
    Arena arena;
    arena.place("ak", {});
    arena.place("gold_skull", {60, 0});
    for (const Vec2 place : {Vec2{450, 0}, {500, 200}}) arena.place("zombie", place);
    arena.place("zombie_bomb", {0, -200});
    arena.stand_in_for(SceneId::mission_facility).launch_at(SceneId::main_menu);
    arena.click("Missions").click("Hard Life").click("Facility").click("Start");
    // Two zombies and one zombie_bomb were placed, which makes the 3.
    EXPECT_TRUE(shows(arena, "Kills: 0/3"));
    // Twelve frames to the right bring the player to the golden skull at 60 before the shooting
    // starts.
    arena.hold(Key::d).run(12).hold(Key::d, false);
    ASSERT_TRUE(fight_to_the_end(arena));
    EXPECT_TRUE(shows(arena, "Mission Complete!"));
    EXPECT_TRUE(shows(arena, "Golden Skull Collected"));
    // Kept from the level itself, to compare with the best time that is read after the relaunch.
    const double time = arena.state().level.level_time;
    EXPECT_EQ(arena.click("Exit").scene().id(), SceneId::mission_select);

    const Records& records = arena.launch_at(SceneId::main_menu).state().records;
    const MissionRecord& record = records.solo.mission(1);
    // One flag for each difficulty: only the third, Hard Life, was played.
    EXPECT_THAT(record.complete, testing::ElementsAre(false, false, true, false));
    EXPECT_TRUE(record.gold);
    EXPECT_TRUE(record.not_hit);
    // A missing time becomes -1, which fails the comparison instead of throwing.
    EXPECT_NEAR(record.best_time.value_or(-1), time, 0.01);
    EXPECT_EQ(records.total_kills, 3);
}

TEST(Journeys, AnOnslaughtGoesThroughAWaveAndItsIntermission) {
    Arena arena;
    arena.place("ak", {});
    arena.place("spawner", {450, 0});
    arena.place("health_pack", {});
    arena.stand_in_for(SceneId::onslaught_snow).launch_at(SceneId::main_menu);
    // One who never dodges needs the help.
    arena.stand_ins[SceneId::onslaught_snow].set_up = [](Scene& scene) { scene.first<Hud>()->turret = 3; };
    arena.click("Onslaught").click("Snow").click("Start").tap(Key::x).tap(Key::x).tap(Key::c);
    ASSERT_TRUE(fight_until(arena, [&] { return arena.hud().intermission_frames_left() > 0; }))
        << "fell at " << arena.state().level.score << " kills";
    const int score = arena.state().level.score;
    EXPECT_GE(score, 75);
    EXPECT_TRUE(shows(arena, "Intermission Remaining: 13"));
    EXPECT_EQ(arena.platform.audio.times_played(Sound::snd_gong), 1);

    // At 30 frames a second, 380 frames are about 12.7 seconds, which takes the countdown from 13
    // to 1. Twenty more frames pass its end, and zombies are back.
    EXPECT_TRUE(shows(arena.run(380), "Intermission Remaining: 1"));
    EXPECT_FALSE(arena.scene().any<ParZombie>());
    EXPECT_TRUE(arena.run(20).scene().any<ParZombie>());

    arena.tap(Key::escape).click("Quit").click("Exit");
    // The score was read as the intermission began, so the frames since then must have brought no
    // further kill.
    EXPECT_EQ(arena.launch_at(SceneId::main_menu).state().records.solo.map(GameMode::onslaught, 2).score, score);
}

TEST(Journeys, ADefenceIsLostWithItsCrate) {
    Arena arena;
    // The crate lies between the spawner and the player, who never fires, so the zombies come to
    // it first.
    arena.place("supples", {420, 0});
    arena.place("spawner", {560, 0});
    arena.stand_in_for(SceneId::defence_farm).launch_at(SceneId::main_menu);
    arena.click("Defense").click("Farm").click("Start");
    ASSERT_TRUE(arena.run_until([&] { return arena.state().level.supplies_under_attack; }, minute));
    EXPECT_TRUE(shows(arena, "Supplies Under Attack!"));
    ASSERT_TRUE(arena.run_until([&] { return arena.state().level.over(); }, minute));
    EXPECT_TRUE(shows(arena, "Your Supplies are Destroyed!"));

    ASSERT_TRUE(reaches_results(arena, minute));
    EXPECT_TRUE(shows(arena, "Your Supplies are Destroyed!"));
    EXPECT_TRUE(shows(arena, "Map: Farm"));
    EXPECT_EQ(arena.click("Exit").scene().id(), SceneId::level_select);
    // A lost defence must not count as a map done.
    EXPECT_EQ(arena.state().records.count_maps(GameMode::defence), 0);
}

TEST(Journeys, CoopGoesThroughAReviveAndAnUnpluggedPad) {
    constexpr int pad = 0;
    Arena arena;
    arena.place("ak", {});
    arena.place("zombie", {-4, 150});  // Player 2 stands on this side.
    arena.place("zombie_bomb", {-250, 0});
    arena.platform.input.plug_pad(pad);
    arena.stand_in_for(SceneId::mission_facility).launch_at(SceneId::main_menu);
    arena.click("Missions Co-op")
        .tap(Key::q)
        .tap(pad, PadControl::face4)
        .click("Start")
        .click("Facility")
        .click("Start");

    // Player 1 walks away from the zombie, which leaves player 2 as the nearer prey.
    arena.hold(Key::w).run(25).hold(Key::w, false);
    ASSERT_TRUE(arena.run_until([&] { return arena.player(1).down(); }, minute));
    EXPECT_TRUE(shows(arena, "Revive"));
    // Stops after one kill: the zombie_bomb has to survive, or the mission would end before the
    // revive.
    ASSERT_TRUE(fight_until(arena, [&] { return arena.state().level.score == 1; }));
    ASSERT_TRUE(arena.hold(Key::s).run_until([&] { return arena.player(0).touches(arena.player(1)); }, minute));
    // Player 1 lets go of the key while touching player 2, and staying there is what revives.
    ASSERT_TRUE(arena.hold(Key::s, false).run_until([&] { return !arena.player(1).down(); }, minute));

    arena.platform.input.unplug_pad(pad);
    EXPECT_TRUE(shows(arena.run(4), "Player 2's gamepad was disconnected."));
    arena.platform.input.plug_pad(pad);
    const Vec2 fallen_at = arena.player(1).position();
    // Start closes the pause that the loss brought up. The stick then has to move player 2, which
    // shows that the pad plugged in again still belongs to that player.
    arena.run(4)
        .tap(pad, PadControl::start)
        .push(pad, PadControl::axis_lv, -1)
        .run(5)
        .push(pad, PadControl::axis_lv, 0);
    EXPECT_NE(arena.player(1).position(), fallen_at);

    ASSERT_TRUE(fight_to_the_end(arena));
    const Records& records = arena.launch_at(SceneId::main_menu).state().records;
    EXPECT_TRUE(records.coop.mission(1).complete_on_any());
    // Player 2 was brought down, so the award for taking no hit is out of reach, and the solo
    // records stay untouched by a co-op win.
    EXPECT_FALSE(records.coop.mission(1).not_hit);
    EXPECT_FALSE(records.solo.mission(1).complete_on_any());
}

}  // namespace
}  // namespace quorvash
