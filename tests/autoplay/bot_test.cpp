/*
 * Lets the bot play short scenes and judges it by how they end: mission complete, damage taken,
 * packs left, partner revived. Each test places its objects round the arena's centre, begins a
 * scene, builds an Autopilot on the arena and plays frame by frame up to a limit. Objects are
 * placed before begin, and the autopilot is made after it.
 */
#include <gtest/gtest.h>

#include "autoplay/bot/autopilot.hpp"
#include "driver/arena.hpp"
#include "gameplay/enemies/zombie_bomb.hpp"
#include "gameplay/hazards/fire.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/items/health_pack.hpp"

namespace quorvash {
namespace {

using Aid = Autopilot::Aid;

// The fence's grid step: a reach of 5 puts the walls 160 from the centre, and one of 14 puts them
// at 448.
constexpr float cell = 32;
constexpr int minute = 60 * frames_per_second;
constexpr int within_a_break = 12 * frames_per_second;

/// Walls round the player, `reach` cells away, with `gate` in the middle of the eastern one.
void fence(Arena& arena, int reach, std::string_view gate = "block") {
    CellRange{Cell{-reach}, Cell{reach + 1}}.each([&](Cell at) {
        // The larger of the two distances equals reach on the border alone: with a reach of 5, (5,
        // -3) gets a wall and (4, 4) does not.
        if (std::max(std::abs(at.x), std::abs(at.y)) == reach)
            arena.place(at == Cell{reach, 0} ? gate : "block", Vec2{at} * cell);
    });
}

// Asks done before each frame, so a condition that already holds plays none, and once more at the
// end, so that one met in the last frame counts.
bool plays_until(Autopilot& pilot, const std::function<bool()>& done, int most_frames) {
    for (int frame = 0; frame < most_frames && !done(); ++frame) pilot.play_frame();
    return done();
}

// The weapon and the fire lie inside the walls at 160 and the bomb is put 400 off on both axes, so
// the way to it leads through the gate.
TEST(Bot, ArmsItselfAndGetsOutToTheLastCocoonUnhurtWithAnyWeapon) {
    for (const WeaponKind& weapon : weapon_kinds) {
        for (const char* gate : {"door", "crate"}) {
            SCOPED_TRACE(std::string{weapon.pickup_name} + " and " + gate);
            Arena arena;
            fence(arena, 5, gate);
            arena.place(weapon.pickup_name, {-100, 100});
            arena.place("hay_on_fire", {60, 20});
            arena.begin(SceneId::mission_facility).scene().first<ZombieBomb>()->move_to(Arena::centre - 400.f);
            Autopilot pilot{arena, Aid::none};
            EXPECT_TRUE(plays_until(
                pilot, [&] { return arena.state().level.mission_complete; }, minute));
            EXPECT_EQ(pilot.damage(), 0);
        }
    }
}

TEST(Bot, TakesAHealthPackOnlyWhenHurt) {
    for (const auto& [health, packs_left] : {std::pair{30, 0}, {90, 1}}) {
        Arena arena;
        arena.place("health_pack", {200, 200});
        arena.begin(SceneId::mission_facility).give(Weapon::ak).player().health() = health;
        Autopilot pilot{arena, Aid::none};
        // The mission has to end first: a pack that is left then was passed over, not missed for
        // lack of time.
        ASSERT_TRUE(plays_until(
            pilot, [&] { return arena.state().level.mission_complete; }, minute));
        EXPECT_EQ(arena.scene().count<HealthPack>(), packs_left) << health;
    }
}

TEST(Bot, RevivesItsPartnerByKeysOrByPad) {
    for (const int fallen : {0, 1}) {
        Arena arena;
        Player& partner = arena.with_partner().begin(SceneId::mission_facility).player(fallen);
        partner.move_by({300, 100});
        partner.health() = -1;
        arena.run();
        // Without this check a partner who was still up would satisfy the wait below before a
        // single frame was played.
        ASSERT_TRUE(partner.down());
        Autopilot pilot{arena, Aid::none};
        EXPECT_TRUE(plays_until(
            pilot, [&] { return !partner.down(); }, minute))
            << fallen;
    }
}

TEST(Bot, WaitsForTheNextWaveOutOfTheFire) {
    // He waits 250 from the portal. A fire lies on that ring's edge, across his way, and he stops short of it; or he
    // starts in one inside the ring, and takes a few steps out.
    const struct {
        // With the portal at 700 the ring's near edge is at 450, so the fire at 482 burns 32
        // inside it.
        float fire, portal;
        double most_damage;
    } cases[]{{482, 700, 0}, {0, 150, 3}};
    for (const auto& [fire, portal, most_damage] : cases) {
        SCOPED_TRACE(fire);
        Arena arena;
        arena.place("spawner", {portal, 0});
        arena.place("hay_on_fire", {fire, 0});
        arena.begin().give(Weapon::ak);
        arena.state().level.wave_started = false;
        Autopilot pilot{arena, Aid::none};
        const Level& level = arena.state().level;
        for (int frame = 0; frame < within_a_break && !level.over(); ++frame) pilot.play_frame();
        // If the wave had begun or the level had ended, the checks below would no longer be about
        // waiting.
        ASSERT_FALSE(level.over());
        ASSERT_FALSE(level.wave_started);
        EXPECT_LE(pilot.damage(), most_damage);
        EXPECT_FALSE(arena.scene().touching<Fire>(arena.player()).any());
        EXPECT_LT(glm::distance(arena.player().position(), Arena::centre + Vec2{portal, 0}), 250);
    }
}

TEST(Bot, FightsEveryWaveAndPlacesItsTurret) {
    for (const SceneId level : {SceneId::onslaught_facility, SceneId::defence_facility}) {
        Arena arena;
        fence(arena, 14);
        // Rows stand 72 degrees apart, so five of them go round the circle before a place is used
        // again.
        for (const WeaponKind& weapon : weapon_kinds)
            arena.place(weapon.pickup_name, along(72 * row_of(weapon.weapon), 150));
        for (const float heading : {45, 135, 225, 315}) arena.place("spawner", along(heading, 400));
        arena.place("pickup_spawner", {0, 250});
        if (level == SceneId::defence_facility) arena.place("supples", {0, -80});
        Autopilot pilot{arena.begin(level), Aid::topped_up};
        // The level may be over without being won, so this result is dropped and mission_complete
        // decides below.
        plays_until(
            pilot, [&] { return arena.state().level.over(); }, 30 * minute);
        EXPECT_TRUE(arena.state().level.mission_complete) << scene_name(level);
        EXPECT_TRUE(arena.scene().any<ParTurret>()) << scene_name(level);
    }
}

}  // namespace
}  // namespace quorvash
