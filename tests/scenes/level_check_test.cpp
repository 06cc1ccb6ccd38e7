/*
 * Runs check_level() over small levels drawn as text and compares its findings with the fault that
 * was put in. expect_found() builds one level for each Flaw from a shared plan, shared settings
 * and the flaw's own place entries. An empty fault asks for a level that passes, so a rule can be
 * tried on both sides of its limit.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "levels/checks/check.hpp"
#include "small_levels.hpp"

namespace quorvash {
namespace {

/// With no fault, the check must find nothing.
struct Flaw {
    std::string_view placed;
    // Part of the expected text. Two flaws with the same placed text look for two findings in one
    // level.
    std::string_view fault;
};

void expect_found(std::string_view plan, std::string_view rest, SceneId scene, std::initializer_list<Flaw> flaws) {
    for (const auto& [placed, fault] : flaws) {
        const Findings findings = check_level(small_level(plan, fmt::format("{}\nplace = [{}]", rest, placed), scene));
        const std::string found = fmt::to_string(fmt::join(findings.lines(), "\n"));
        // This carries the test when fault is empty, because every text contains the empty string.
        EXPECT_EQ(findings.passed(), fault.empty()) << placed << '\n' << found;
        EXPECT_THAT(found, testing::HasSubstr(fault));
    }
}

/// A mission with a corridor, a door, a zombie and a crate before its skull.
constexpr std::string_view mission_plan = R"(
############
#@.1=....#.#
#...+..z.C$#
#...=....#.#
############
)";
// Cells are 32 units wide, so 160 is where column 5 begins, just past the door in column 4. The
// player in column 1 starts outside.
constexpr std::string_view mission_alerts = "alerts = [{ cells = [7, 2, 7, 2], left = 160 }]";

TEST(LevelCheck, FindsWhatSpoilsAMission) {
    // The bare level passes although a crate fills the gap before the skull. In the last case the
    // player's centre is at x = 48, left of the added zombie's right edge of 64.
    expect_found(
        mission_plan, mission_alerts, SceneId::mission_facility,
        {{"", ""},
         {"{ type = 'block', at = [4, 2], present_in = 7 }", "the enemy at (7, 2) cannot be walked to (in variant 7)"},
         {"{ type = 'crate', at = [1, 2] }", "player 2 does not start on open floor"},
         {"{ type = 'crate', at = [[3, 2], [2, 1]] }", "without breaking a crate"},
         {"{ type = 'ak', at = [4, 1] }", "'ak' at (4, 1) lies in a solid"},
         {"{ type = 'hay_on_fire', at = [7, 2.8] }", "the zombie at (7, 2) stands in the fire"},
         {"{ type = 'zombie', at = [6, 1], alert = { right = 64 } }",
          "starts in the alert rectangle of the zombie at (6, 1)"}});
    // The crate at (4, 2) takes the place of a wall on the rim of the map.
    expect_found("\n#####\n#@1z#\n#..$C\n#####\n", "set_up = 'squares'", SceneId::mission_facility,
                 {{"", "walk out of the map"}});
}

TEST(LevelCheck, FindsPropsThatHideItemsOrCrowdWallsOrStandInTheWrongPlace) {
    // Findings name whole cells, so the bush at 2.5 is reported at 3. The desk at 4.9375 stands 2
    // units left of its cell's centre and still passes.
    expect_found(
        mission_plan, mission_alerts, SceneId::mission_facility,
        {{"{ type = 'health_pack', at = [2, 3] }, { type = 'bush', at = [2.5, 3] }",
          "'health_pack' at (2, 3) cannot be seen under 'bush' at (3, 3)"},
         {"{ type = 'pickup_spawner', at = [6, 1] }, { type = 'tree', at = [6, 2.5] }",
          "'pickup_spawner' at (6, 1) cannot be seen under 'tree' at (6, 3)"},
         {"{ type = 'health_pack', at = [2, 3] }, { type = 'tree', at = [6, 3] }", ""},
         {"{ type = 'couch', at = [8, 2] }", "'couch' at (8, 2) is pushed into 'crate' at (9, 2)"},
         {"{ type = 'desk', at = [4.9375, 1] }", ""},
         {"{ type = 'terminal', at = [[6, 1], [6.5, 1]] }", "'terminal' at (6, 1) is pushed into 'terminal'"},
         {"{ type = 'car', at = [5, 3], angle = 90 }", "'car' at (5, 3) is pushed into 'hoz_wall'"},
         {"{ type = 'beach_towel', at = [6, 3] }", "'beach_towel' at (6, 3) does not belong in the facility"}});
    expect_found(mission_plan, mission_alerts, SceneId::mission_beach, {{"{ type = 'beach_towel', at = [6, 3] }", ""}});
}

TEST(LevelCheck, FindsWhatSpoilsAModeMap) {
    constexpr std::string_view plan = R"(
##########################
#@12345.....#............#
#...........#............#
#..S........+............#
#........S..#............#
#?..........#............#
##########################
)";
    // The crate at (12, 3) fills the only door between the players and the supply crate.
    expect_found(
        plan, "", SceneId::defence_farm,
        {{"{ type = 'supples', at = [16, 3] }", ""},
         {"{ type = 'supples', at = [16, 3] }, { type = 'crate', at = [12, 3] }", "does not find the supply crate"},
         {"{ type = 'supples', at = [4, 4] }", "'spawner' at (3, 3) is within 45 units of a solid"}});
    expect_found(plan, "path = { name = 'pth_mother_zombie_2', at = [[2, 2], [9, 2], [9, 4], [2, 2]] }",
                 SceneId::onslaught_snow, {{"", ""}});
    // Row 0 is wall, so the first leg fails one rule while the open end fails the other.
    expect_found(plan, "path = { name = 'pth_mother_zombie_2', at = [[2, 0], [9, 0], [9, 4]] }",
                 SceneId::onslaught_snow,
                 {{"", "does not end where it begins"}, {"", "of the path runs over open ground"}});
    // Turning S into a bush removes the plan's spawners. The one placed at (3, 3) is then six
    // columns from the path's far end.
    expect_found(plan, "legend.S = 'bush'\npath = { name = 'pth_mother_zombie_2', at = [[2, 2], [9, 2], [2, 2]] }",
                 SceneId::onslaught_snow, {{"{ type = 'spawner', at = [3, 3] }", "no spawner is in range"}});
}

}  // namespace
}  // namespace quorvash
