/*
 * Pins down how enemies and hazards behave frame by frame: rising, walking, biting, throwing,
 * waking, bursting and dying. A test places creatures at offsets from the arena's centre, advances
 * an exact number of frames and compares distances, health or what exists in the scene. Many
 * expectations are tied to exact frame counts and speeds, so retuning an enemy means reworking the
 * numbers here. References to creatures stay usable only until the creature is removed, which is
 * why later checks ask the scene instead.
 */
#include "fight.hpp"
#include "gameplay/enemies/dead_zombie.hpp"
#include "gameplay/enemies/mother_zombie.hpp"
#include "gameplay/enemies/spitting_zombies.hpp"
#include "gameplay/enemies/zombie.hpp"
#include "gameplay/enemies/zombie_explosive.hpp"
#include "gameplay/hazards/blobs.hpp"
#include "gameplay/hazards/fire.hpp"

namespace quorvash {
namespace {

Zombie& add_sleeper(Arena& arena, Vec2 offset) {
    Zombie& zombie = arena.add<Zombie>(offset);
    // With an empty alert area there is no ground for a player to step on, which leaves being
    // hurt, or a neighbour being hurt, as what wakes it.
    zombie.alert_area = {};
    return zombie;
}

TEST(Zombies, OneRisesThenShamblesThenHurriesThenStandsAndBites) {
    Arena arena;
    const Zombie& zombie = arena.begin().add<Zombie>({190, 0});
    // It does not move at all for the first 29 frames, then makes 0.5 a frame, and after 40 more
    // frames 1.5.
    EXPECT_EQ(travel(arena, zombie, 29), Vec2{});
    EXPECT_THAT(travel(arena, zombie, 10), IsAt(Vec2(-5, 0)));
    arena.run(40);
    EXPECT_THAT(travel(arena, zombie, 10), IsAt(Vec2(-15, 0)));
    ASSERT_TRUE(arena.run_until([&] { return zombie.centre_distance_to(arena.player()) < 12; }, 200));
    const double health = arena.player().health();
    EXPECT_EQ(travel(arena, zombie, 30), Vec2{});
    // Biting takes 1.4 a frame, so 30 frames cost 42. Another 60 frames would cost 84, more than
    // he has left, so he dies within them and the scene pauses.
    EXPECT_NEAR(health - arena.player().health(), 30 * 1.4, 1e-6);
    EXPECT_FALSE(arena.state().level.not_hit);

    arena.run(60);
    EXPECT_TRUE(arena.state().level.player_died);
    EXPECT_TRUE(arena.scene().paused);
}

TEST(Zombies, BiteHarderOnHarderMissions) {
    for (const auto& [difficulty, factor] :
         {std::pair{Difficulty::easy_street, 1.517}, {Difficulty::the_grinder, 2.517}}) {
        Arena arena;
        arena.begin(SceneId::mission_facility).state().play.difficulty = difficulty;
        // Both stand close enough to bite in the very first frame. On the easier setting that
        // costs 2 * 0.8 * 1.517, about 2.43.
        for (const float x : {-11.f, 11.f}) arena.add<Zombie>({x, 0});
        arena.run();
        EXPECT_NEAR(100 - arena.player().health(), 2 * 0.8 * factor, 1e-6);
    }
}

TEST(Zombies, OneShotToDeathFlashesRedThenLeavesACorpseThatFades) {
    Arena arena;
    const Zombie& zombie = arena.begin().give(Weapon::shotgun).add<Zombie>({30, 0});
    arena.hold_pointer().run().hold_pointer(false);
    // The red shows for the frame of the shot; the next run removes the zombie, so the reference
    // must not be read after this.
    EXPECT_EQ(zombie.colour, red);
    EXPECT_FALSE(arena.run().scene().any<Zombie>());
    EXPECT_TRUE(arena.run(310).scene().any<DeadZombie>());
    EXPECT_FALSE(arena.run(15).scene().any<DeadZombie>());
}

TEST(Zombies, TheYoungerOfTwoWaitsUntilTheyAreApart) {
    Arena arena;
    const Zombie& older = arena.begin().add<Zombie>({300, 300});
    const Zombie& younger = arena.add<Zombie>({300, 300});
    arena.run(150);
    // Both head for the player at the centre, so the one that waited is left about 20 units
    // further out.
    EXPECT_NEAR(younger.position().x - older.position().x, 20, 1);
}

TEST(Zombies, FaceTheirStepAtOnceSoThatAThrowFollowsIt) {
    Arena arena;
    const auto& zombie = add_risen<ZombieRanged>(arena.begin(), {-80, 120});
    for (int frame = 0; frame < 3; ++frame) {
        const Vec2 step = travel(arena, zombie);
        ASSERT_NE(step, Vec2{});
        EXPECT_NEAR(turn_between(heading_of(step), zombie.direction), 0, 0.01);
    }
}

/// He steps out to its side just beyond its reach, so that it throws in the frame after its turn.
template <class Thrower, class Thrown>
void expect_a_throw_along_its_step_after_a_turn() {
    Arena arena;
    const auto& zombie = add_risen<Thrower>(arena.begin(), {400, 0});
    // Long enough for it to have a throw ready while he is still out of range, so that reach is
    // what holds the throw back.
    arena.run(90);
    ASSERT_FALSE(arena.scene().template any<Thrown>()) << "loaded, and still far off";

    Player& player = arena.player();
    player.move_to(zombie.position() + Vec2{0, 150});
    // distance_to is shorter than the distance between positions. The difference, measured at 150,
    // is added back below so that distance_to comes to 110.3 after the second move.
    const float gap = 150 - zombie.distance_to(player);
    player.move_to(zombie.position() + Vec2{0, 110.3f + gap});
    const float old_heading = zombie.direction;
    arena.run();
    // Confirms the setup: it was walking left and he is now straight below it, a quarter turn
    // away. Without that turn the throw would prove nothing.
    ASSERT_NEAR(turn_between(old_heading, zombie.heading_to(player)), 90, 1);
    ASSERT_NEAR(turn_between(zombie.direction, zombie.heading_to(player)), 0, 0.01);

    const auto* thrown = arena.run().scene().template first<Thrown>();
    ASSERT_TRUE(thrown);
    EXPECT_NEAR(turn_between(thrown->direction, zombie.heading_to(player)), 0, 0.01);
}

TEST(Zombies, AThrowRightAfterATurnFliesAtHimNotWhereThePictureStillFaces) {
    expect_a_throw_along_its_step_after_a_turn<ZombieRanged, Blood>();
    expect_a_throw_along_its_step_after_a_turn<ZombieCrawling, Web>();
}

TEST(Zombies, TheRangedOneStopsShortAndSpitsEveryThreeSeconds) {
    Arena arena;
    const auto& zombie = arena.begin().add<ZombieRanged>({100, 40});
    arena.run(90);
    EXPECT_NEAR(zombie.distance_to(arena.player()), 29, 1);
    // Each hit costs 4.9. A round lasts 91 frames, and the blob has to be gone by its end, or the
    // first check of the next round fails.
    for (const double health : {95.1, 90.2}) {
        EXPECT_FALSE(arena.scene().any<Blood>());
        EXPECT_TRUE(arena.run().scene().any<Blood>());
        arena.run(90);
        EXPECT_NEAR(arena.player().health(), health, 1e-6);
    }
}

TEST(Zombies, TheCrawlersWebSlowsHimForAWhileAndDoesNoHarm) {
    Arena arena;
    arena.begin().add<ZombieCrawling>({100, 0});
    ASSERT_TRUE(arena.run_until([&] { return arena.player().bleeding(); }, 120));
    arena.hold(Key::a);
    // The web cuts his pace from 5 to 1.35 for 36 frames, and the frame after that is a full step
    // again.
    EXPECT_THAT(travel(arena, arena.player(), 36), IsAt(Vec2(-36 * 1.35, 0)));
    EXPECT_THAT(travel(arena, arena.player()), IsAt(Vec2(-5, 0)));
    EXPECT_EQ(arena.player().health(), 100);
    EXPECT_TRUE(arena.state().level.not_hit);
}

TEST(Zombies, TheExplosiveOneBurstsBesideHimOrWhenShot) {
    for (const bool shot : {false, true}) {
        Arena arena;
        arena.begin().give(Weapon::ak).hold_pointer(shot);
        arena.add<ZombieExplosive>({150, 0});
        // The burst counts as a kill in both cases, whether he shot it or it reached him.
        ASSERT_TRUE(arena.run_until([&] { return arena.state().level.score == 1; }, 200));
        EXPECT_EQ(arena.scene().count<Blood>(), 15);
        EXPECT_FALSE(arena.scene().any<DeadZombie>() || arena.scene().any<ZombieExplosiveHitBox>());
        EXPECT_FALSE(arena.run(24).scene().any<Blood>());
        // Shot from a distance it costs him nothing; otherwise his health must have dropped.
        EXPECT_EQ(arena.player().health() == 100, shot);
    }
}

TEST(Cocoons, BurstWhenHeComesNearUnlessAWallIsBetween) {
    for (const bool walled : {false, true}) {
        Arena arena;
        // The wall stands between him and the cocoon and also stops his walk, so the same ten
        // frames of walking must not set it off.
        if (walled) arena.place("ver_wall", {50, 0});
        arena.begin().add<ZombieBomb>({75, 0});
        EXPECT_TRUE(arena.run(5).scene().any<ZombieBomb>());
        EXPECT_EQ(arena.hold(Key::d).run(10).scene().any<ZombieBomb>(), walled);
        EXPECT_EQ(arena.run(20).state().level.not_hit, walled);
    }
}

TEST(Alerts, AZombieSleepsUntilAPlayerStepsOnItsGround) {
    Arena arena;
    Zombie& zombie = arena.begin(SceneId::mission_facility).add<Zombie>({200, 0});
    zombie.alert_area = Rect::at(Arena::centre + Vec2{50, -10}, {20, 20});
    arena.hold(Key::d);
    // Nine frames at 5 bring him 45 to the right, short of the area that starts at 50. The tenth
    // takes him to its edge.
    EXPECT_EQ(travel(arena, zombie, 9), Vec2{});
    EXPECT_FALSE(zombie.attacking());
    arena.run().hold(Key::d, false).hold(Key::a).run(20);
    // He has already turned back, yet the zombie still comes: once woken, it stays awake.
    EXPECT_LT(travel(arena, zombie).x, -1);
}

TEST(Alerts, AnyHurtWakesAZombieAndItsNeighboursButNotTheirs) {
    Arena arena;
    arena.begin(SceneId::mission_facility);
    const Zombie& burnt = add_sleeper(arena, {200, 0});
    const Zombie& neighbour = add_sleeper(arena, {315, 0});
    // It is 45 from the neighbour but 160 from the burnt one. Its sleep shows that being woken by
    // a neighbour does not wake others in turn.
    const Zombie& next_but_one = add_sleeper(arena, {360, 0});
    arena.add<Fire>({200, 0});
    arena.run(10);
    EXPECT_TRUE(burnt.attacking());
    EXPECT_TRUE(neighbour.attacking());
    EXPECT_FALSE(next_but_one.attacking());
}

TEST(Hazards, AFlameBurnsForItsShortLifeAndHayKeepsMakingThem) {
    Arena arena;
    arena.begin().add<Fire>({});
    arena.run(10);
    EXPECT_NEAR(100 - arena.player().health(), 10 * 0.175 * 1.75, 1e-6);
    EXPECT_FALSE(arena.run(10).scene().any<Fire>());
    arena.add<HayOnFire>({800, 0});
    // The tolerance is wide: from 4 to 14 flames alive at once will pass.
    EXPECT_NEAR(arena.run(100).scene().count<Fire>(), 9, 5);
}

TEST(Hazards, ABlobHangsThroughAPauseAndEndsAtAWall) {
    Arena arena;
    arena.place("ver_wall", {140, 0});
    Blood& blob = arena.begin().add<Blood>({100, 0});
    blob.spit(0);
    toggle_pause(arena);
    // Sixty paused frames move it by exactly nothing, and the first frame afterwards covers 6.4 as
    // usual.
    EXPECT_EQ(travel(arena, blob, 60), Vec2{});
    toggle_pause(arena);
    EXPECT_NEAR(travel(arena, blob).x, 6.4, 0.01);
    EXPECT_FALSE(arena.run(4).scene().any<Blood>());
}

TEST(Mother, ComesAfterThreeMinutesOfPlayAndAgainAfterHerDeath) {
    Arena arena;
    arena.begin();
    for (int visit = 0; visit < 2; ++visit) {
        toggle_pause(arena);
        arena.run(100);
        toggle_pause(arena);
        // The 5396 and 4 frames add up to 5400, three minutes at 30 frames a second. The hundred
        // paused frames must not count towards them.
        EXPECT_FALSE(arena.run(5396).scene().any<MotherZombie>());
        ASSERT_TRUE(arena.run(4).scene().any<MotherZombie>());
        MotherZombie& mother = *arena.scene().first<MotherZombie>();
        // Her second visit starts with 603.
        EXPECT_EQ(mother.hp, 600 + 3 * visit);
        EXPECT_LT(mother.centre_distance_to(arena.player()), 300);
        mother.hp = -1;
        EXPECT_TRUE(arena.run().scene().any<DeadZombie>());
    }
}

TEST(Mother, WalksHerPathAndBearsTwentySevenBabiesInAll) {
    Arena arena;
    // He is moved away from the centre, where she is placed, so that her path can be watched
    // without him beside her.
    arena.begin().player().move_to({});
    const auto& mother = arena.add<MotherZombie>({});
    EXPECT_THAT(travel(arena, mother, 10), IsAt(Vec2(20, 0)));
    ASSERT_TRUE(arena.run_until([&] { return arena.scene().any<ZombieExplosive>(); }, 600));
    EXPECT_TRUE(arena.scene().first<ZombieExplosive>()->finished_spawning);
    int babies = 0;
    // The frame is run at the end of each pass, so the baby that ended the wait above is counted
    // first. Babies are destroyed as they are counted, so that none is counted again in a later
    // frame.
    for (int frame = 0; frame < 3000; ++frame, arena.run()) {
        for (auto& baby : arena.scene().all<ZombieExplosive>()) {
            baby.destroy();
            ++babies;
        }
    }
    EXPECT_EQ(babies, 27);
}

}  // namespace
}  // namespace quorvash
