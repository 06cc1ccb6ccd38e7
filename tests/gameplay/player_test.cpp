/*
 * Plays short scenes in an Arena to check how the player moves, falls, gets up again and earns
 * awards, and that a fight repeats itself from its seed. The Coop fixture has both players in a
 * begun level before a test body runs. Tests set health or score directly, run frames so that the
 * game reacts, and then read the scene, the level state or the saved values. The replay test
 * compares whole recordings instead.
 */
#include "fight.hpp"
#include "gameplay/enemies/zombie.hpp"
#include "gameplay/hazards/fire.hpp"
#include "gameplay/weapons/blade.hpp"

namespace quorvash {
namespace {

struct Coop : testing::Test, Arena {
    Coop() { with_partner().begin(); }

    void knock_down(int index) {
        player(index).health() = -1;
        run();
    }
};

TEST_F(Coop, EachPlayerAnswersOnlyToHisOwnDevice) {
    const Vec2 second_start = player(1).position();
    hold(Key::a);
    EXPECT_THAT(travel(*this, player(0)), IsAt(Vec2(-5, 0)));
    EXPECT_EQ(player(1).position(), second_start);
    hold(Key::a, false).run(10).push(0, PadControl::axis_lv, -1);
    EXPECT_EQ(travel(*this, player(0), 2), Vec2{});
    EXPECT_THAT(player(1).position() - second_start, IsAt(Vec2(9, 0)));
    EXPECT_EQ(saved(*this, save_key::coop_plays), 1);
}

TEST_F(Coop, AFallenPlayerLiesStillUntilHisPartnerHasStoodOnHimLongEnough) {
    give(Weapon::saw);
    knock_down(0);
    hold(Key::d);
    EXPECT_EQ(travel(*this, player(0), 20), Vec2{});
    EXPECT_FALSE(scene().any<Blade>());
    EXPECT_FALSE(state().level.over());

    player(1).move_to(player(0).position());
    // After 125 frames with the partner on him he is still down, and the next frame raises him
    // with 100 health and the saw's blade back.
    run(125);
    EXPECT_TRUE(player(0).down());
    run();
    EXPECT_FALSE(player(0).down());
    EXPECT_EQ(player(0).health(), 100);
    EXPECT_TRUE(scene().any<Blade>());
}

TEST_F(Coop, ZombiesLeaveAFallenPlayerAndFlamesGoOutUnderHim) {
    // The zombie is 100 away from the fallen player and 500 from his partner, so a negative y in
    // its travel means that it heads for the farther one, who still stands.
    const Zombie& zombie = add_risen<Zombie>(*this, {0, -100});
    player(1).move_to(centre + Vec2{0, -600});
    knock_down(0);
    EXPECT_LT(travel(*this, zombie, 5).y, 0);
    add<Fire>({});
    EXPECT_FALSE(run().scene().any<Fire>());
    EXPECT_FALSE(player(0).bleeding());
    EXPECT_FALSE(state().level.not_hit);
}

TEST_F(Coop, TheLevelIsLostWhenNeitherHasHealthLeft) {
    knock_down(1);
    player(0).health() = 0;
    EXPECT_TRUE(run().state().level.player_died);
}

TEST(Player, HisHeartIsHeardWhileHisHealthIsLow) {
    Arena arena;
    arena.begin();
    // One arena goes through all three steps, so the last also checks that the sound stops: 20.5
    // is silent, 20 starts it and 21 ends it.
    for (const auto& [health, heard] : {std::pair{20.5, false}, {20, true}, {21, false}}) {
        arena.player().health() = health;
        EXPECT_EQ(arena.run().game().sounds.is_playing(Sound::snd_heart_beat), heard) << health;
    }
}

TEST(Player, AMinuteWithoutAKillEarnsAnAwardOutsideMissions) {
    const std::tuple<SceneId, int, bool> cases[]{
        {SceneId::onslaught_snow, 0, true}, {SceneId::onslaught_snow, 1, false}, {SceneId::mission_snow, 0, false}};
    for (const auto& [level, kills, earned] : cases) {
        Arena arena;
        arena.begin(level).state().level.score = kills;
        EXPECT_FALSE(arena.run(1800).state().records.has(Award::pacifist));
        arena.run();
        EXPECT_EQ(saved(arena, save_key::award(Award::pacifist)), earned);
    }
}

TEST(Player, HisPlayTimeIsSavedAsHeGoesAndWhenTheWindowCloses) {
    Arena arena;
    // At 30 frames a second about 390 frames of play make 13 seconds, but the file holds only 10
    // until closing the window writes the rest. The 100 paused frames would add more than 3
    // seconds if they counted.
    arena.begin().run(389);
    toggle_pause(arena);
    arena.run(100);
    EXPECT_NEAR(saved(arena, save_key::play_time), 10, 0.01);
    arena.platform.input.next.close_requested = true;
    arena.run();
    EXPECT_NEAR(saved(arena, save_key::play_time), 13, 0.01);
}

TEST(Groans, NeverStopForGood) {
    Arena arena;
    arena.begin(SceneId::mission_snow).add<Zombie>({500, 0}).alert_area = {};
    const auto groans = [&] {
        using enum Sound;
        int heard = 0;
        for (const Sound groan : {snd_zombies_1, snd_zombies_2, snd_zombies_3, snd_zombies_4})
            heard += times_played(arena, groan);
        return heard;
    };
    // The shortest delay comes up about once in 300 draws.
    for (int heard = 0; heard < 900; ++heard) ASSERT_TRUE(arena.run_until([&] { return groans() > heard; }, 300));
}

/// Where everything that can hurt was in every frame of a fight in split screen, and how the players fared.
std::vector<double> play_a_fight(std::uint64_t seed, bool drawn) {
    Arena arena{Os::gnu_linux, seed};
    for (const char* type : {"spawner", "hay_on_fire", "pickup_spawner"}) arena.place(type, {250, 0});
    arena.place("zombie_bomb", {-70, 0});
    arena.place("crate", {100, 40});
    arena.with_partner().begin().give(Weapon::smg).tap(Key::x).hold_pointer();
    std::vector<double> story;
    for (int frame = 0; frame < 600; ++frame) {
        arena.aim(frame % 60 - 30).hold(Key::w, frame % 40 < 10).hold(Key::s, frame % 40 >= 30).run();
        if (drawn) arena.draw();
        for (const ParHazard& each : arena.scene().all<ParHazard>())
            story.insert(story.end(), {each.position().x, each.position().y});
        // The number of hazards varies from frame to frame, so one more or one fewer shifts all
        // that follows and the recordings no longer match.
        story.insert(story.end(), {arena.player(0).health(), arena.player(1).health()});
    }
    // Makes sure that the recording holds a real fight, since two empty ones would be equal too.
    EXPECT_GT(arena.state().level.score, 3);
    return story;
}

TEST(Replays, TheSameSeedAndInputGiveTheSameGameDrawnOrNot) {
    const std::vector<double> story = play_a_fight(7, false);
    EXPECT_TRUE(play_a_fight(7, false) == story);
    EXPECT_TRUE(play_a_fight(7, true) == story);
    // Another seed has to change the story, or the equalities above would prove nothing about the
    // seed.
    EXPECT_FALSE(play_a_fight(8, false) == story);
}

}  // namespace
}  // namespace quorvash
