/*
 * Checks the weapons from the trigger to the damage: rhythm of fire, charge of the bars, switching
 * and pickups, and what bullets and the saw can pass through. Most tests give the player a weapon
 * in a begun Arena, hold or tap the trigger and read the result from a Dummy, from the HUD or from
 * the bullets in the scene. Walls, doors and crates are placed before begin. shots_within and
 * fire_once supply the two ways of shooting, a trigger watched frame by frame and a single pull.
 */
#include "fight.hpp"
#include "gameplay/enemies/zombie.hpp"
#include "gameplay/items/gun_pickup.hpp"
#include "gameplay/weapons/blade.hpp"
#include "gameplay/weapons/bullet.hpp"
#include "world/crate.hpp"

namespace quorvash {
namespace {

using testing::ElementsAre;

/// The frames, from now, in which the player's guns fire, and how many bullets each time.
std::map<int, int> shots_within(Arena& arena, int frames) {
    std::map<int, int> shots;
    for (int frame = 0; frame < frames; ++frame) {
        // Shots are found from the change in the number of bullets, so one that vanishes in the
        // same frame would hide a new one. The callers watch at most 40 frames with nothing in the
        // way. Frames without a change get no entry.
        const int before = arena.scene().count<Bullet>();
        if (const int fired = arena.run().scene().count<Bullet>() - before) shots[frame] = fired;
    }
    return shots;
}

// The 40 frames let the bullets land and outlast the longest pause, the shotgun's 35 frames, so
// the next call can fire at once.
void fire_once(Arena& arena) { arena.hold_pointer().run().hold_pointer(false).run(40); }

TEST(Weapons, AHeldTriggerKillsAZombieAndTheKillIsSaved) {
    // Runs over weapon_kinds, so a weapon added there has to kill a zombie at 55 within 45 frames
    // too.
    for (const WeaponKind& kind : weapon_kinds) {
        SCOPED_TRACE(kind.pickup_name);
        Arena arena;
        arena.begin().give(kind.weapon).hold_pointer();
        arena.add<Zombie>({55, 0});
        arena.run(45);
        EXPECT_EQ(arena.state().level.score, 1);
        EXPECT_EQ(saved(arena, save_key::kills), 1);
        EXPECT_GT(arena.hud().bar(kind.weapon), 0);
    }
}

TEST(Weapons, EachGunHasItsRhythm) {
    // Each map goes from frame to bullets. The pistols fire pairs every 5 frames, and the smg
    // fires bursts of three at 0, 1 and 3, with the next starting at 9.
    const std::tuple<Weapon, int, std::map<int, int>> cases[]{
        {Weapon::pistols, 11, {{0, 2}, {5, 2}, {10, 2}}},
        {Weapon::ak, 7, {{0, 1}, {3, 1}, {6, 1}}},
        {Weapon::shotgun, 40, {{0, 6}, {35, 6}}},
        {Weapon::smg, 14, {{0, 1}, {1, 1}, {3, 1}, {9, 1}, {10, 1}, {12, 1}}}};
    for (const auto& [weapon, frames, shots] : cases) {
        Arena arena;
        arena.begin().give(weapon).hold_pointer();
        EXPECT_EQ(shots_within(arena, frames), shots) << kind_of(weapon).pickup_name;
    }
}

TEST(Weapons, TheRifleWaitsForTheShotgunsPumpButNotForThePistols) {
    for (const auto& [first, wait] : {std::pair{Weapon::shotgun, 34}, {Weapon::pistols, 0}}) {
        Arena arena;
        arena.begin().give(Weapon::ak).give(first).hold_pointer().run().hold(Key::digit_3);
        // The first gun fired one frame before the count starts, so 34 here is the shotgun's full
        // pause of 35. The map must not be empty when its first key is read, and 40 frames are
        // enough for that.
        EXPECT_EQ(shots_within(arena, 40).begin()->first, wait);
    }
}

TEST(Weapons, OnePullDoesItsDamageAndChargesItsOwnBar) {
    // The damage is that of everything one pull sets off: two pistol bullets of 5, six pellets of
    // 12, or a whole smg burst of three at 6. The charge is a tenth of the damage, but for the
    // pistols, which get 1.002.
    const std::tuple<Weapon, double, double> cases[]{
        {Weapon::pistols, 10, 1.002}, {Weapon::ak, 6, 0.6}, {Weapon::shotgun, 72, 7.2}, {Weapon::smg, 18, 1.8}};
    for (const auto& [weapon, damage, charge] : cases) {
        Arena arena;
        const Dummy dummy{arena.begin().give(weapon), {80, 0}};
        fire_once(arena);
        EXPECT_EQ(dummy.damage(), damage);
        EXPECT_NEAR(arena.hud().bar(weapon), charge, 1e-6);
    }
}

TEST(Weapons, CyclingSkipsWhatHeLacksAndWrapsAndAHeldDigitOverridesIt) {
    Arena arena;
    arena.begin().tap(Key::e);
    EXPECT_EQ(arena.player().arsenal.current(), Weapon::none);
    arena.give(Weapon::pistols).give(Weapon::smg).give(Weapon::ak);
    std::vector<Weapon> held;
    // From the ak, given last, e goes on to the smg and wraps to the pistols, and q wraps back to
    // the smg. Digit_4 changes nothing, then q goes through the ak to the pistols.
    for (const Key key : {Key::e, Key::e, Key::q, Key::digit_4, Key::q, Key::q}) {
        arena.tap(key);
        held.push_back(arena.player().arsenal.current());
    }
    using enum Weapon;
    EXPECT_THAT(held, ElementsAre(smg, pistols, smg, smg, ak, pistols));
    arena.hold(Key::digit_1).tap(Key::e);
    EXPECT_EQ(arena.player().arsenal.current(), pistols);
}

TEST(Weapons, TheSawsKeyHeldWithTheSawRunningLetsTheOtherKeysThrough) {
    Arena arena;
    arena.begin().give(Weapon::saw).give(Weapon::ak).give(Weapon::smg).hold(Key::digit_2).run(2);
    ASSERT_EQ(arena.player().arsenal.current(), Weapon::saw);
    // Digit_2 is still down. Once the saw is out it no longer overrides e, unlike the held digit_1
    // in the test above.
    arena.hold(Key::e).run();
    EXPECT_EQ(arena.player().arsenal.current(), Weapon::ak);
}

TEST(Weapons, APickupArmsBothPlayersButSwitchesOnlyTheTaker) {
    Arena arena;
    for (const float x : {60.f, 120.f}) arena.place("saw", {x, -10});
    arena.place("ak", {180, -10});
    // At 5 a frame he covers about 125, past both saws but short of the ak at 180. The second saw
    // adds no blade, so there is one for each player.
    arena.with_partner().begin().hold(Key::d).run(25);
    EXPECT_EQ(arena.scene().count<GunPickup>(), 1);
    EXPECT_EQ(arena.scene().count<Blade>(), 2);
    arena.run(15);
    EXPECT_EQ(arena.player(0).arsenal.current(), Weapon::ak);
    EXPECT_EQ(arena.player(1).arsenal.current(), Weapon::saw);
    EXPECT_TRUE(arena.game().sounds.is_playing(Sound::snd_saw));
    // The second player did not touch the ak but got it from the other's pickup. When he switches
    // to it, no saw is left running and the sound has to stop.
    arena.tap(0, PadControl::shoulder_r);
    EXPECT_EQ(arena.player(1).arsenal.current(), Weapon::ak);
    EXPECT_FALSE(arena.game().sounds.is_playing(Sound::snd_saw));
}

TEST(Bullets, PelletsFlyAtSpeedsSpreadOverFourUnitsAndBulletsAllAtOne) {
    for (const Weapon weapon : {Weapon::pistols, Weapon::ak, Weapon::shotgun, Weapon::smg}) {
        SCOPED_TRACE(kind_of(weapon).pickup_name);
        Arena arena;
        arena.begin().give(weapon).hold_pointer();
        std::vector<float> speeds;
        for (int frame = 0; frame < 120; ++frame) {
            for (Bullet& bullet : arena.run().scene().all<Bullet>()) {
                speeds.push_back(bullet.speed);
                // Removing each bullet once it is noted keeps its speed from being recorded again
                // in the next frame.
                bullet.destroy();
            }
        }
        const auto [slowest, fastest] = std::ranges::minmax(speeds);
        if (weapon == Weapon::shotgun) {
            // With 35 frames between shots, 120 frames hold four of them, at 0, 35, 70 and 105,
            // with six pellets each.
            EXPECT_EQ(speeds.size(), 4 * 6);
            EXPECT_GE(slowest, 18);
            EXPECT_LT(fastest, 22);
            EXPECT_GT(fastest - slowest, 3);
        } else {
            EXPECT_EQ(slowest, 20);
            EXPECT_EQ(fastest, 20);
        }
    }
}

TEST(Bullets, NoneLeavesARoomOfThinWallsAtAnyAngleEvenWhilePenetrating) {
    for (const Weapon weapon : {Weapon::pistols, Weapon::ak, Weapon::shotgun, Weapon::smg}) {
        // He stands flush with two of the walls.
        const Rect room{-10, -10, 107, 93};
        Arena arena;
        for (const float x : {room.left - 8, room.right + 8}) arena.place("ver_wall", {x, 0}).scale = {1, 4};
        for (const float y : {room.top - 8, room.bottom + 8}) arena.place("hoz_wall", {0, y}).scale = {4, 1};
        // Penetration takes bullets through crates and enemies, but a wall has to stop them all
        // the same.
        arena.begin().give(weapon).hold_pointer().state().level.penetration = true;
        for (int frame = 0; frame < 2000; ++frame) {
            arena.aim(frame * 1.37f).run();
            for (const Bullet& bullet : arena.scene().all<Bullet>())
                ASSERT_TRUE(room.contains(bullet.position() - Arena::centre)) << bullet.direction;
        }
    }
}

TEST(Bullets, HitAZombieWithItsBackToAWallAndNeverOneBehindIt) {
    // Bullets move about 20 in a frame, so shifting the wall by 1 over 45 places puts it at every
    // point of that step, where a check of end positions alone could skip past it.
    for (float wall = 30; wall < 75; ++wall) {
        Arena arena;
        arena.place("ver_wall", {wall, 0});
        arena.begin(SceneId::mission_facility).give(Weapon::shotgun);
        const Zombie& before = arena.add<Zombie>({wall - 18, 0});
        const Zombie& behind = arena.add<Zombie>({wall + 18, 0});
        for (ParZombie& each : arena.scene().all<ParZombie>()) each.alert_area = {};
        const double full_hp = before.hp;
        arena.hold_pointer().run(3);
        // All six pellets of 12 must land on the zombie in front, which makes 72, and none on the
        // one beyond the wall.
        EXPECT_EQ(full_hp - before.hp, 72) << wall;
        EXPECT_EQ(behind.hp, full_hp) << wall;
    }
}

TEST(Bullets, AShutDoorStopsThemAndAnOpenOneDoesNot) {
    Arena arena;
    arena.place("door", {100, 0});
    const Dummy dummy{arena.begin().give(Weapon::ak), {200, 0}};
    fire_once(arena);
    EXPECT_EQ(dummy.damage(), 0);
    // Ten frames of walking bring him close enough for the door to open, and the second shot then
    // does an ak bullet's full 6.
    arena.hold(Key::d).run(10).hold(Key::d, false);
    fire_once(arena);
    EXPECT_EQ(dummy.damage(), 6);
}

TEST(Bullets, FiveBreakACrateAndOnlyPenetratingOnesReachPastItOrAnEnemy) {
    for (const bool penetration : {false, true}) {
        Arena arena;
        arena.place("crate", {50, 0});
        arena.begin().give(Weapon::ak).state().level.penetration = penetration;
        const Dummy first{arena, {110, 0}}, second{arena, {170, 0}};
        // Four ordinary shots leave the crate standing, while four penetrating ones already break
        // it. Of the next two the fifth breaks it in the ordinary case and the sixth hits the
        // first dummy, which shields the second.
        for (int shot = 0; shot < 4; ++shot) fire_once(arena);
        EXPECT_EQ(arena.scene().any<Crate>(), !penetration);
        EXPECT_EQ(first.damage() > 0, penetration);
        for (int shot = 0; shot < 2; ++shot) fire_once(arena);
        EXPECT_TRUE(arena.scene().any<CrateBroken>());
        EXPECT_GT(first.damage(), 0);
        EXPECT_EQ(second.damage() > 0, penetration);
    }
}

TEST(Bullets, AreRemovedOnceTheyHaveLeftTheScene) {
    Arena arena;
    fire_once(arena.begin().give(Weapon::ak));
    // The bullet is still in the scene about 40 frames after the shot, so the check that follows
    // sees a removal and not a gun that did not fire.
    EXPECT_TRUE(arena.scene().any<Bullet>());
    EXPECT_FALSE(arena.run(60).scene().any<Bullet>());
}

TEST(Saw, CutsInEveryFrameButNotThroughAWall) {
    for (const bool walled : {false, true}) {
        Arena arena;
        if (walled) arena.place("ver_wall", {25, 0});
        arena.begin().run();
        const Dummy dummy{arena.give(Weapon::saw), {60, 10}};
        arena.run(9);
        // The saw does 2.4 in each of the 9 frames, 21.6 in all, while its sound plays only every
        // third frame.
        EXPECT_NEAR(dummy.damage(), walled ? 0 : 9 * 2.4, 1e-6);
        EXPECT_EQ(times_played(arena, Sound::snd_squish), walled ? 0 : 3);
    }
}

TEST(Attacks, DoNothingWhilePaused) {
    for (const Weapon weapon : {Weapon::saw, Weapon::ak}) {
        Arena arena;
        arena.place("crate", {50, 16.5});
        arena.begin().run().state().level.penetration = true;
        const Dummy dummy{arena.give(weapon), {60, -8}};
        arena.hold_pointer().run().hold_pointer(false);
        toggle_pause(arena);
        const double damage = dummy.damage(), charge = arena.hud().bar(weapon);
        // Shows that the attack was under way when the pause began, or the unchanged values below
        // would mean nothing.
        ASSERT_GT(damage, 0);
        arena.run(30);
        EXPECT_EQ(dummy.damage(), damage);
        EXPECT_EQ(arena.hud().bar(weapon), charge);
        EXPECT_TRUE(arena.scene().any<Crate>());
        toggle_pause(arena);
        arena.run();
        // The trigger was let go before the pause, so for the ak the new damage comes from a
        // penetrating bullet still on its way through the dummy.
        EXPECT_GT(dummy.damage(), damage);
    }
}

}  // namespace
}  // namespace quorvash
