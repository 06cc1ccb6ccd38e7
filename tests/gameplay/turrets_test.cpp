/*
 * Checks how turrets are placed and picked up, what they shoot or slow down, and how full weapon
 * bars unlock more of them. In these tests x puts down a TurretAk, c a TurretSlow, and v takes up
 * the one under the player.
 */
#include "fight.hpp"
#include "gameplay/enemies/zombie.hpp"
#include "gameplay/turrets/turret_ak.hpp"
#include "gameplay/turrets/turret_slow.hpp"

namespace quorvash {
namespace {

TEST(Turrets, OnlyUnlockedOnesCanBePlacedAndOnePickedUpCanBePlacedAgain) {
    Arena arena;
    arena.begin().tap(Key::x).hold(Key::d).run(20).tap(Key::c).tap(Key::v).hold(Key::d, false);
    EXPECT_EQ(arena.scene().count<ParTurret>(), 1);
    arena.hold(Key::a);
    // He has to stand on the turret again before v can take it up. The c that follows then leaves
    // a TurretSlow as the only turret.
    ASSERT_TRUE(arena.run_until([&] { return bool{arena.hud().turret_underfoot[0]}; }, 60));
    arena.hold(Key::a, false).tap(Key::v).tap(Key::c);
    EXPECT_EQ(arena.scene().count<TurretAk>(), 0);
    EXPECT_EQ(arena.scene().count<TurretSlow>(), 1);
}

TEST(Turrets, TheKeysPickUpOnlyForPlayerOne) {
    Arena arena;
    // Pad 0 steers the second player in co-op. His turret survives the v on the keyboard and goes
    // only when he presses face1 himself.
    arena.with_partner().begin().tap(0, PadControl::face4).tap(Key::v);
    EXPECT_TRUE(arena.scene().any<TurretAk>());
    EXPECT_FALSE(arena.tap(0, PadControl::face1).scene().any<TurretAk>());
}

TEST(Turrets, TheRifleFiresAtWhatItCanSeeAtAnyDistance) {
    const std::tuple<SceneId, const char*, int> cases[]{{SceneId::onslaught_facility, nullptr, 8},
                                                        {SceneId::defence_facility, nullptr, 10},
                                                        {SceneId::onslaught_facility, "ver_wall", 0},
                                                        {SceneId::onslaught_facility, "door", 0}};
    for (const auto& [level, cover, shots] : cases) {
        Arena arena;
        if (cover) arena.place(cover, {200, 0});
        const Dummy far_away{arena.begin(level), {900, 0}};
        arena.tap(Key::x).run(78);
        EXPECT_EQ(times_played(arena, Sound::snd_turret), shots);
    }
}

TEST(Turrets, TheRiflesHitsHurtButChargeNoBar) {
    Arena arena;
    const Dummy dummy{arena.begin().give(Weapon::ak), {0, 100}};
    arena.tap(Key::x).run(28);
    EXPECT_EQ(dummy.damage(), 36);
    // The player holds the same kind of gun, so hits credited to him by mistake would show in this
    // bar.
    EXPECT_EQ(arena.hud().bar(Weapon::ak), 0);
}

TEST(Turrets, TheSlowerHoldsAZombieBackForAsLongAsItStands) {
    Arena arena;
    const Zombie& zombie = add_risen<Zombie>(arena.begin(), {140, 0});
    arena.tap(Key::c).run(10);
    // Beside the turret the zombie's step of 1.5 is divided by 3.7, about 0.41 a frame or 8.1 in
    // 20 frames. Once the turret is taken up it is back to 1.5.
    EXPECT_NEAR(travel(arena, zombie, 20).x, -20 * 1.5 / 3.7, 0.02);
    arena.tap(Key::v).run(5);
    EXPECT_NEAR(travel(arena, zombie).x, -1.5, 0.01);
}

TEST(Turrets, FiveFullBarsUnlockOneAndTheFourthEarnsAnAward) {
    Arena arena;
    Hud& hud = arena.begin().hud();
    for (const int unlocked : {2, 3, 4, 4}) {
        const int before = hud.turret;
        // The award is there only at the start of the last round, after the third has brought the
        // count to 4.
        EXPECT_EQ(saved(arena, save_key::award(Award::four_turrets)), before == 4);
        for (const WeaponKind& kind : weapon_kinds) {
            // Filling some of the bars unlocks nothing; the count moves only after the last one.
            // At 4 it stays, yet the bars are still emptied.
            EXPECT_EQ(hud.turret, before);
            hud.fill_bar(kind.weapon);
            arena.run();
        }
        EXPECT_EQ(hud.turret, unlocked);
        EXPECT_EQ(hud.bar(Weapon::saw), 0);
    }
}

}  // namespace
}  // namespace quorvash
