// What the shipped levels start with: the set-up values that the game's design gives each of them.

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "driver/driver.hpp"
#include "scenes/level_file.hpp"

namespace quorvash {
namespace {

using Angles = std::map<float, int>;  ///< Heading: how many instances are turned to it.

struct MissionStart {
    SceneId scene;
    float aim;
    std::optional<float> health;
    std::optional<int> turrets;
    SceneSetUp set_up;
    int alerted, alert_areas;  ///< Zombies whose record wakes them on their own ground, and how many grounds.
    int sealed, variant_only;
    Angles turned;
};

struct ModeStart {
    SceneId scene;
    float aim;
    Angles turned;
};

using enum SceneId;
using enum SceneSetUp;

const MissionStart missions[]{
    {mission_facility, 270, {}, {}, none, 41, 8, 14, 3, {{90, 2}, {270, 2}}},
    {mission_snow, 330, {}, {}, shift, 29, 6, 22, 9, {{90, 7}}},
    {mission_jungle, 190, 20, {}, shift, 59, 6, 0, 22, {{270, 1}}},
    {mission_office, 90, {}, {}, shift, 53, 15, 0, 20, {{90, 3}, {180, 1}, {270, 3}}},
    {mission_desert, 180, {}, {}, shift, 48, 18, 4, 14, {{90, 4}}},
    {mission_farm, 0, {}, {}, shift, 62, 6, 5, 9, {{270, 1}}},
    {mission_labs, 180, {}, 0, shift, 51, 12, 2, 14, {{90, 6}}},
    {mission_beach, 0, {}, {}, shift, 35, 7, 0, 14, {{180, 24}}},
    {mission_facility_2, 135, {}, {}, shift, 63, 19, 18, 6, {{90, 2}}},
    {mission_snow_2, 180, {}, {}, squares, 0, 0, 0, 8, {}},
    {mission_jungle_2, 180, {}, {}, shift, 54, 13, 0, 21, {{270, 1}}},
    {mission_office_2, 0, {}, {}, shift, 57, 26, 0, 33, {}},
    {mission_desert_2,
     35,
     {},
     0,
     none,
     55,
     10,
     1,
     5,
     {{45, 1}, {90, 3}, {135, 1}, {180, 1}, {225, 1}, {270, 1}, {315, 1}}},
    {mission_farm_2, 180, {}, {}, none, 58, 13, 0, 54, {{90, 16}, {270, 16}}},
    {mission_labs_2, 0, {}, {}, none, 55, 12, 16, 11, {{90, 1}}},
    {mission_beach_2, 90, {}, {}, shift, 51, 11, 0, 11, {{180, 18}}},
};

const ModeStart modes[]{
    {onslaught_facility, 315, {{90, 13}, {270, 4}}},
    {onslaught_snow,
     315,
     {{45, 1},
      {63, 1},
      {90, 7},
      {117, 1},
      {135, 1},
      {180, 1},
      {225, 1},
      {260, 1},
      {270, 4},
      {300, 1},
      {320, 1},
      {345, 1}}},
    {onslaught_jungle, 280, {{90, 4}, {180, 1}, {332, 1}}},
    {onslaught_office, 315, {{90, 1}, {180, 1}, {270, 2}}},
    {onslaught_desert, 115, {{-60, 1}, {20, 1}, {30, 1}, {90, 8}, {125, 1}}},
    {onslaught_farm, 270, {{180, 1}, {270, 1}}},
    {onslaught_labs, 280, {{90, 7}}},
    {onslaught_beach, 170, {{90, 11}, {180, 1}, {270, 4}}},
    {defence_facility, 350, {{90, 9}, {180, 2}, {270, 2}}},
    {defence_snow, 215, {{90, 2}, {180, 1}}},
    {defence_jungle, 100, {}},
    {defence_office, 85, {}},
    {defence_desert, 325, {{90, 1}, {180, 1}, {270, 1}}},
    {defence_farm, 280, {{270, 1}}},
    {defence_labs, 190, {{90, 10}}},
    {defence_beach, 345, {{180, 10}}},
    {survival_desert, 0, {{180, 1}, {270, 1}}},
};

const LayoutRecord* first_of(const LevelFile& level, std::string_view type) {
    const auto found = std::ranges::find(level.records, type, &LayoutRecord::type);
    return found == level.records.end() ? nullptr : &*found;
}

int count_of(const LevelFile& level, std::string_view type) {
    return static_cast<int>(std::ranges::count(level.records, type, &LayoutRecord::type));
}

float start_aim(const LevelFile& level) { return first_of(level, "player")->start_aim.value_or(0); }

/// Instances that the level only turns.
Angles turned(const LevelFile& level) {
    Angles angles;
    for (const LayoutRecord& record : level.records) {
        if (record.direction && !record.varies()) ++angles[*record.direction];
    }
    return angles;
}

/// The ground that wakes a zombie, as its record writes it: each edge fixed, left at the scene's, or a reach from where
/// the zombie starts, so that every square round a start counts as one ground.
std::string alert_ground(const LayoutRecord& record) {
    std::string ground;
    for (const std::optional<AlertEdge>& edge : *record.alert) {
        ground += !edge ? "scene " : edge->fixed ? std::to_string(*edge->fixed) + " " : "start ";
    }
    return ground;
}

TEST(ShippedLevels, EachMissionStartsAsDesigned) {
    for (const MissionStart& mission : missions) {
        SCOPED_TRACE(scene_name(mission.scene));
        const LevelFile level = game_data().level(mission.scene);
        EXPECT_EQ(start_aim(level), mission.aim);
        EXPECT_EQ(first_of(level, "player")->start_health, mission.health);
        EXPECT_EQ(first_of(level, "hud")->turrets, mission.turrets);
        EXPECT_EQ(level.set_up, mission.set_up);

        int alerted = 0, sealed = 0, variant_only = 0;
        std::set<std::string> grounds;
        for (const LayoutRecord& record : level.records) {
            if (record.alert) {
                ++alerted;
                grounds.insert(alert_ground(record));
            }
            sealed += record.sealed_in.any();
            variant_only += record.present_in.has_value();
        }
        EXPECT_EQ(alerted, mission.alerted);
        EXPECT_EQ(static_cast<int>(grounds.size()), mission.alert_areas);
        EXPECT_EQ(sealed, mission.sealed);
        EXPECT_EQ(variant_only, mission.variant_only);
        EXPECT_EQ(turned(level), mission.turned);
    }
}

TEST(ShippedLevels, OneInstanceOfTheFarmMovesDownInItsLastVariantButOne) {
    for (const MissionStart& mission : missions) {
        const LevelFile level = game_data().level(mission.scene);
        const auto moved =
            std::ranges::count_if(level.records, [](const LayoutRecord& each) { return each.moved_in.any(); });
        EXPECT_EQ(moved, mission.scene == mission_farm) << scene_name(mission.scene);
    }
    const LevelFile farm = game_data().level(mission_farm);
    const auto moved = std::ranges::find_if(farm.records, [](const LayoutRecord& each) { return each.moved_in.any(); });
    EXPECT_EQ(members_of(moved->moved_in), std::vector{8});
    EXPECT_EQ(moved->moved_by, Vec2(0, 96));
}

TEST(ShippedLevels, EachModeSceneStartsAsDesignedWithWhatItsRulesNeed) {
    for (const ModeStart& mode : modes) {
        SCOPED_TRACE(scene_name(mode.scene));
        const LevelFile level = game_data().level(mode.scene);
        const bool defence = mode.scene >= defence_facility && mode.scene <= defence_beach;
        EXPECT_EQ(start_aim(level), mode.aim);
        EXPECT_EQ(turned(level), mode.turned);
        EXPECT_EQ(level.set_up, none);
        EXPECT_TRUE(std::ranges::none_of(level.records, [](const LayoutRecord& each) {
            return each.varies() || each.alert || each.start_health || each.turrets;
        }));

        for (const std::string_view type : {"player", "cam", "hud", "pause_overlay"})
            EXPECT_EQ(count_of(level, type), 1) << type;
        EXPECT_EQ(count_of(level, "supples"), defence ? 1 : 0);
        EXPECT_GE(count_of(level, "spawner"), 1);
        EXPECT_GE(count_of(level, "pickup_spawner"), 1);
        int weapons = 0;
        for (const std::string_view type : {"pistols", "saw", "ak", "shot_gun", "smg"})
            weapons += count_of(level, type);
        EXPECT_GE(weapons, 1);
        EXPECT_EQ(level.path.empty(), defence);
    }
}

}  // namespace
}  // namespace quorvash
