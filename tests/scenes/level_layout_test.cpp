/*
 * Turns small level files into layouts, launches them through a Driver and checks the objects in
 * the running scene. start() puts the layout in place of the scene's own, picks the variant and
 * launches, and the tests then look at doors, zombies, alert areas and start values.
 */
#include "scenes/level_layout.hpp"

#include <gtest/gtest.h>

#include "gameplay/enemies/par_zombie.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/player/player.hpp"
#include "small_levels.hpp"
#include "world/crate.hpp"
#include "world/door.hpp"

namespace quorvash {
namespace {

Scene& start(Driver& driver, const LevelFile& level, int variant = 0) {
    // Layout and variant have to be set before the launch that builds the scene from them. The
    // scene is reached through the driver, which has to outlive its use.
    driver.stand_ins[level.scene] = level_layout(level, game_data().types);
    driver.variant = variant;
    return driver.launch_at(level.scene).scene();
}

TEST(LevelLayout, TheVariantSealsRemovesAndMoves) {
    const LevelFile level = small_level(small_room, R"(place = [
        { type = "door", at = [3, 2], direction = 90, sealed_in = "1-2" },
        { type = "zombie", at = [5, 2], present_in = [2, 8] },
        { type = "crate", units = [300, 10], moved_in = 8, moved_by = [0, 96] }])");
    for (const int variant : {0, 1, 2, 8}) {
        SCOPED_TRACE(variant);
        Driver driver;
        Scene& scene = start(driver, level, variant);
        const bool sealed = variant == 1 || variant == 2;
        EXPECT_EQ(scene.at<ParSolid>(centre_of_cell({3, 2})).any(), sealed);
        // Stops the test on a mismatch, since the next line uses the door.
        ASSERT_EQ(scene.any<Door>(), !sealed);
        EXPECT_TRUE(sealed || scene.first<Door>()->direction == 90);
        // One zombie comes from the room itself, the second from the record.
        EXPECT_EQ(scene.count<ParZombie>(), variant >= 2 ? 2 : 1);
        EXPECT_EQ(scene.first<Crate>()->position().y, variant == 8 ? 106 : 10);
    }
}

TEST(LevelLayout, TheScenesSetUpFollowsTheRecords) {
    // The zombie stands at (176, 48), in a scene of 256 by 128.
    const std::string alerts = "alerts = [{ cells = [5, 1, 5, 1], left = 100, bottom = 'start' }]\n";
    // The zombie's own reach ends at 48 + 300 = 348, and the edges left out are the scene's. The
    // shift adds 32 to all four. The squares drop what is written for 300 each way: 176 - 300 =
    // -124 and 176 + 300 = 476.
    for (const auto& [set_up, area] : {std::pair{"set_up = 'none'", Rect{100, 0, 256, 348}},
                                       {"set_up = 'shift'", Rect{132, 32, 288, 380}},
                                       {"set_up = 'squares'", Rect{-124, -252, 476, 348}}}) {
        Driver driver;
        EXPECT_EQ(start(driver, small_level(small_room, alerts + set_up)).first<ParZombie>()->alert_area, area)
            << set_up;
    }
}

TEST(LevelLayout, SpecialStartsOverrideTheDefaults) {
    Driver driver;
    // A written 0 is a value of its own and must not be taken for a missing one.
    Scene& scene = start(driver, small_level(small_room, "start_aim = 190\nstart_health = 20\nturrets = 0"));
    EXPECT_EQ(scene.first<Player>()->direction_aim, 190);
    EXPECT_EQ(driver.state().level.health[1], 20);
    EXPECT_EQ(scene.first<Hud>()->turret, 0);
}

}  // namespace
}  // namespace quorvash
