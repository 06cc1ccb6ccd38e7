/*
 * Drives an Arena through simulated keys, pads and fingers and measures how the player walks,
 * aims, shoots and builds. The usual pattern is to set an input, let travel() or run() advance
 * some frames, and then compare the step, the aim or the objects in the scene. Two fixtures are
 * themselves arenas, one started with a pad and one on a touch system, so their tests call the
 * driver's methods directly. Input stays as it was set until a test changes it, which makes the
 * order of calls matter.
 */
#include "fight.hpp"
#include "gameplay/camera/cam.hpp"
#include "gameplay/turrets/turret_ak.hpp"
#include "gameplay/turrets/turret_slow.hpp"
#include "gameplay/weapons/bullet.hpp"

namespace quorvash {
namespace {

using enum PadControl;

TEST(Walking, KeysWalkByTheMapAndUpAndRightWin) {
    // Headings are in degrees, with 0 to the right and 90 up the screen. Two frames cover 10
    // units, so walking pace is 5 a frame. With opposite keys held one of them wins instead of
    // both cancelling: W and S give 90, D and A give 0.
    const std::pair<std::vector<Key>, float> cases[]{
        {{Key::w}, 90},         {{Key::left}, 180},    {{Key::keypad_2, Key::a}, 225},
        {{Key::w, Key::s}, 90}, {{Key::d, Key::a}, 0}, {{Key::w, Key::s, Key::d}, 45}};
    for (const auto& [keys, heading] : cases) {
        Arena arena;
        arena.begin();
        for (const Key key : keys) arena.hold(key);
        EXPECT_THAT(travel(arena, arena.player(), 2), IsAt(along(heading, 10))) << heading;
    }
}

TEST(Walking, HeCoastsToAStop) {
    Arena arena;
    arena.begin().hold(Key::d).run().hold(Key::d, false);
    // Each step is 0.6 of the one before, starting from 5: 3, 1.8, 1.08.
    for (const float step : {3.f, 1.8f, 1.08f}) EXPECT_THAT(travel(arena, arena.player()), IsAt(Vec2(step, 0)));
    arena.run(5);
    // Decay alone would still leave about 0.05 here, so the exact zero requires small speeds to be
    // cut off.
    EXPECT_EQ(travel(arena, arena.player()), Vec2{});
}

TEST(Walking, HeSlidesAlongAWallAndStopsInACorner) {
    Arena arena;
    arena.place("ver_wall", {30, 0}).scale = {1, 8};
    arena.place("hoz_wall", {0, -120}).scale = {8, 1};
    arena.begin().hold(Key::d).run(10);
    EXPECT_EQ(travel(arena, arena.player()), Vec2{});
    arena.hold(Key::w).run(3);
    // Pressed against the wall he still moves up, but by 2.12 a frame instead of the 3.54 that a
    // free diagonal step of 5 would give.
    EXPECT_THAT(travel(arena, arena.player()), IsAt(Vec2(0, -2.12)));
    arena.run(100);
    EXPECT_EQ(travel(arena, arena.player()), Vec2{});
    EXPECT_FALSE(arena.scene().touching<ParSolid>(arena.player()).any());
    arena.hold(Key::w, false).hold(Key::d, false).hold(Key::a);
    // The first step away from the corner is a full 5, which shows that he was not caught in
    // either wall.
    EXPECT_THAT(travel(arena, arena.player()), IsAt(Vec2(-5, 0)));
}

struct Pad : testing::Test, Arena {
    Pad() {
        // The pad is plugged in before play begins. The frame run with the mouse aiming at 90
        // settles the aim upwards, so that "forward" in these tests means up the screen.
        platform.input.plug_pad(0);
        begin().aim(90).run();
        state().devices.input_mode = InputMode::gamepad;
    }
};

TEST_F(Pad, TheLeftStickWalksRelativeToTheAim) {
    // A sideways push of 0.5 is still ignored, while 0.51 already gives the full 4.5. Forward pace
    // grows with the push: 0.6 gives 4.5 * 0.6 = 2.7. A slight sideways lean adds to it or takes
    // from it, so -0.9 with 0.03 gives 4.5 * 0.87 = 3.915, and the last row stops at 4.5.
    const std::pair<Vec2, Vec2> cases[]{{{0.5, 0}, {}},
                                        {{0.51, 0}, {4.5, 0}},
                                        {{0, -0.6}, {0, -2.7}},
                                        {{0.7071, -0.7071}, along(45.5, 4.461)},
                                        {{0.03, -0.9}, {0, -3.915}},
                                        {{-0.03, -0.9}, {0, -4.185}},
                                        {{0.03, 0.99}, {0, 4.5}}};
    for (const auto& [stick, step] : cases) {
        push(0, axis_lh, stick.x).push(0, axis_lv, stick.y);
        EXPECT_THAT(travel(*this, player()), IsAt(step)) << stick.x << ", " << stick.y;
    }
}

TEST_F(Pad, TheRightStickTurnsTheAimAndTheViewUntilAKeyBringsTheMouseBack) {
    // The mouse is left aiming at 200 while the pad rules, and that aim must come back at the end.
    // A push of 0.35 turns nothing.
    aim(200).push(0, axis_rh, 0.35).run(10);
    EXPECT_NEAR(player().direction_aim, 90, 0.5);
    push(0, axis_rh, 1).run(10);
    // Ten frames at 3.5 degrees take the aim from 90 to 55. Inverted, twenty frames add 70 and end
    // at 125.
    EXPECT_NEAR(hud().cam().heading(0), 55, 0.5);
    player().turning.invert = true;
    run(20).push(0, axis_rh, 0);
    EXPECT_NEAR(player().direction_aim, 125, 0.5);
    tap(Key::w);
    EXPECT_NEAR(player().direction_aim, 200, 0.5);
    EXPECT_EQ(hud().cam().heading(0), Cam::north);
}

TEST_F(Pad, ButtonsFireCycleAndPlaceNoMoreTurretsThanAreUnlocked) {
    give(Weapon::smg).give(Weapon::ak).give(Weapon::pistols);
    hold(0, trigger_l).tap(0, trigger_r).hold(0, trigger_l, false);
    EXPECT_EQ(scene().count<Bullet>(), 4);
    hold(0, dpad_right).tap(0, dpad_left);
    EXPECT_EQ(player().arsenal.current(), Weapon::smg);
    hold(0, face3).tap(0, face4);
    EXPECT_EQ(scene().count<TurretAk>(), 1);
    // Both turret buttons were down, yet one turret is all that stands, and it is the AK one.
    EXPECT_EQ(scene().count<TurretSlow>(), 0);
    tap(0, face1);
    EXPECT_EQ(scene().count<ParTurret>(), 0);
}

struct Touch : testing::Test, Arena {
    Touch() : Arena{Os::android} { begin().give(Weapon::pistols); }

    Vec2 view() { return scene().views.size; }
    Vec2 left_stick() { return {85, view().y - 85}; }
    Vec2 right_stick() { return view() - 85.f; }
    // The finger is moved before it is pressed, so it lands on the point instead of being dragged
    // there. The press lasts until hold_pointer(false) is called for the same finger.
    Driver& touch(Vec2 point, int finger = 0) { return point_at(point, finger).hold_pointer(true, finger); }
};

TEST_F(Touch, TheLeftStickWalksFasterTheFartherItIsPushed) {
    for (const auto& [push, step] : {std::pair{19.f, 0.f}, {30, 3.75}, {70, 5}}) {
        touch(left_stick() + Vec2{0, -push});
        EXPECT_NEAR(travel(*this, player()).y, -step, 0.1) << push;
    }
}

TEST_F(Touch, AFloatingStickIsCentredWhereTheFingerLands) {
    state().options.floating_joys = true;
    // The landing point becomes the stick's centre, so three frames there cause no walking;
    // sliding 50 to the left then counts as a full push.
    touch({200, 200});
    EXPECT_EQ(travel(*this, player(), 3), Vec2{});
    point_at({150, 200});
    EXPECT_THAT(travel(*this, player()), IsAt(Vec2(-5, 0)));
}

TEST_F(Touch, TheRightStickAimsThenFiresAndSwingsWhileTheOtherThumbWalks) {
    touch(left_stick() + Vec2{50, 0}).run();
    // Six units from the centre are enough to aim but not to fire; at 60 the gun fires as well.
    touch(right_stick() + Vec2{0, -6}, 1).run(3);
    EXPECT_NEAR(player().direction_aim, 90, 5);
    EXPECT_FALSE(scene().any<Bullet>());
    touch(right_stick() + Vec2{0, -60}, 1).run(3);
    EXPECT_TRUE(scene().any<Bullet>());
    touch(right_stick() + along(150, 60), 1).run();
    // With the trigger held, one frame covers 20 of the 60 degrees from 90 to 150. The later turn
    // from 110 to 270 is complete after a single frame.
    EXPECT_NEAR(player().direction_aim, 110, 1);
    touch(right_stick() + along(270, 60), 1);
    EXPECT_THAT(travel(*this, player()), IsAt(Vec2(5, 0)));
    EXPECT_NEAR(player().direction_aim, 270, 1);

    const int volleys = times_played(*this, Sound::snd_gun);
    hold_pointer(false, 1).run(20);
    EXPECT_EQ(times_played(*this, Sound::snd_gun), volleys);
}

TEST_F(Touch, AFingerLiftedOnTheRightLetsGoOfTheTriggerEvenWhileAnotherAims) {
    // The first finger is lifted without being moved, so its last position is still on the right
    // stick when the second finger takes over.
    touch(right_stick() + Vec2{60, 0}).run(3).hold_pointer(false).run();
    touch(right_stick() + Vec2{60, 0}, 1).run(3);
    ASSERT_NEAR(player().direction_aim, 0, 1);
    // The trigger is let go in every frame, so the aim snaps round where a held trigger would swing it.
    touch(right_stick() + along(60, 60), 1).run();
    EXPECT_NEAR(player().direction_aim, 60, 1);
}

TEST_F(Touch, TheAimIsHelpedOntoAnEnemyThatIsNearAheadAndInSight) {
    struct Case {
        float bearing, distance;
        Weapon weapon;
        bool covered, helped;
    };
    // The rows vary the first one: a wider bearing, a longer distance, a saw that helps at 110 but
    // not at 300, and a block in the line of sight. The block is not removed afterwards, so the
    // covered row has to stay last.
    const Case cases[]{{20, 300, Weapon::pistols, false, true},  {26, 300, Weapon::pistols, false, false},
                       {20, 450, Weapon::pistols, false, false}, {20, 300, Weapon::saw, false, false},
                       {20, 110, Weapon::saw, false, true},      {20, 300, Weapon::pistols, true, false}};
    for (const auto& [bearing, distance, weapon, covered, helped] : cases) {
        Dummy enemy{*this, along(bearing, distance)};
        if (covered) scene().create("block", centre + along(bearing, 100));
        give(weapon);
        touch(right_stick() + Vec2{60, 0}).run().hold_pointer(false).run();
        EXPECT_NEAR(turn_between(0, player().direction_aim), helped ? bearing : 0, 1) << bearing << ", " << distance;
        // The rows share one arena, so an enemy left behind could draw the aim in the next row.
        enemy.body.destroy();
    }
}

TEST_F(Touch, AFingerThatChoseAWeaponWorksNoStickUntilItIsLifted) {
    give(Weapon::ak);
    touch({view().x - 70, hud().overscan().y + 40}).run();
    EXPECT_EQ(player().arsenal.current(), Weapon::pistols);
    // The finger slides from the weapon to the stick without being lifted and must not fire.
    // Pressing again at the same spot does.
    point_at(right_stick() + Vec2{50, 0}).run(5);
    EXPECT_FALSE(scene().any<Bullet>());
    hold_pointer(false).run().hold_pointer().run();
    EXPECT_TRUE(scene().any<Bullet>());
}

}  // namespace
}  // namespace quorvash
