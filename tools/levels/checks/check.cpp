/*
 * Checks levels and gathers what is wrong as Findings. check_level first looks at the ground in
 * the level's file, then starts the level several times in one Driver, makes a Survey of each
 * start and passes it to the checks one by one. Those compare the records of the file with the
 * objects of the running scene and with the ground a player can reach. check_variety looks at all
 * levels together for scenery that none of them uses.
 */
#include "levels/checks/check.hpp"

#include <set>

#include <fmt/format.h>

#include "driver/driver.hpp"
#include "gameplay/enemies/par_zombie.hpp"
#include "gameplay/items/supples.hpp"
#include "levels/checks/survey.hpp"
#include "scenes/level_layout.hpp"
#include "world/level_object.hpp"
#include "world/world_types.hpp"

namespace quorvash {
namespace {

constexpr Vec2 second_player_offset{-4, 32};
/// From a player to a corner of the widest view.
constexpr float camera_range = 400;
/// Some props stand askew by chance, so a level without variants is still started more than once.
constexpr int starts_of_a_mode_map = 3;
constexpr std::string_view goals[]{"health_pack", "gold_skull", "spawner", "pickup_spawner"};

struct Blaze {
    std::string_view type;
    float spread;  ///< Flames start this far from it on each axis.
};
constexpr Blaze blazes[]{{"car", 20}, {"hay_on_fire", 13}};
constexpr float largest_flame = 0.9;

// A start has to pass two tests: the body touches no solid there, and the spot is near ground that
// can be reached. The second player's place is tested even though the level runs with one.
void check_starts(const Survey& survey, Findings& findings) {
    int number = 0;
    for (const Vec2 spot : {survey.start, survey.start + second_player_offset}) {
        ++number;
        if (survey.in_solid(survey.body.moved(spot)) || !survey.reach.comes_near(spot)) {
            findings.fail(fmt::format("player {} does not start on open floor at {}", number, cell_text(spot)));
        }
    }
}

void check_enclosure(const Survey& survey, Findings& findings) {
    // A body thinner by the lattice's spacing finds the gaps that lie between its nodes.
    const float thinner = 1 - lattice::spacing / survey.body.bounds().width();
    const Reach thin = survey.reach_of(survey.body.placed({}, 0, Vec2{thinner}), Survey::Crates::broken);
    const std::vector<Vec2>& way = thin.way_out();
    // An empty way means that the map is closed. Returning here also keeps size() - 1 below from
    // wrapping round.
    if (way.empty()) return;

    constexpr std::size_t stride = 3 * cell_side / lattice::spacing;
    std::vector<std::string> cells;
    // Names about one point in every three cells. Starting from the remainder makes the last
    // point, where the player gets out, part of the list: 20 points with a stride of 12 give 7 and
    // 19.
    for (std::size_t i = (way.size() - 1) % stride; i < way.size(); i += stride) cells.push_back(cell_text(way[i]));
    findings.fail(fmt::format("a player can walk out of the map, by {}", fmt::join(cells, " ")));
}

void check_goals(const Survey& survey, Findings& findings) {
    // Reports one finding at most for each thing: what is buried is not also called out of reach.
    const auto check = [&](const std::string& what, Vec2 position, bool buried) {
        if (buried) {
            findings.fail(what + " lies in a solid");
        } else if (!survey.reach.comes_near(position)) {
            findings.fail(what + " cannot be walked to");
        }
    };
    for (const families::Family family : {families::Family{goals}, {families::weapons}}) {
        for (const LayoutRecord& goal : survey.placed(family)) {
            // A record has only a position to test against the solids, while the enemies below are
            // tested with their whole shape.
            check(described(goal), goal.position, survey.scene.at<ParSolid>(goal.position).any());
        }
    }
    for (const ParEnemy& enemy : survey.scene.all<ParEnemy>()) {
        check("the enemy at " + cell_text(enemy.position()), enemy.position(), survey.in_solid(enemy.shape()));
    }

    // Standing crates block the way here, unlike in the check for gaps. One weapon in reach is
    // enough, and a level with no weapon placed fails too, because none_of is true for an empty
    // range.
    const Reach unarmed = survey.reach_of(survey.body, Survey::Crates::standing);
    if (std::ranges::none_of(survey.placed(families::weapons),
                             [&](const LayoutRecord& weapon) { return unarmed.comes_near(weapon.position); })) {
        findings.fail("no weapon can be walked to without breaking a crate");
    }
}

void check_fires(const Survey& survey, Findings& findings) {
    // One flame, made at the origin, serves as a measure: its bounds can be moved to each blaze by
    // adding the position. Angle and scale are fixed so that the box is that of the largest flame.
    Object& flame = survey.scene.create("fire", {});
    flame.set_angle(0);
    flame.set_scale(largest_flame);
    for (const auto& [type, spread] : blazes) {
        for (const LayoutRecord& blaze : survey.placed(type)) {
            // The spread widens the flame's box on every side, so a box 36 wide becomes 76 round a
            // car.
            const Rect burning = flame.bounds().grown(spread).moved(blaze.position);
            const auto check = [&](std::string_view who, const Rect& bounds) {
                if (!burning.overlaps(bounds)) return;
                findings.fail(fmt::format("the {} at {} stands in the fire of {}", who, cell_text(bounds.centre()),
                                          described(blaze)));
            };
            for (const ParZombie& zombie : survey.scene.all<ParZombie>()) check("zombie", zombie.bounds());
            for (const Vec2 offset : {Vec2{}, second_player_offset}) {
                check("player", survey.body.bounds().moved(survey.start + offset));
            }
            for (const Supples& crate : survey.scene.all<Supples>()) check("supply crate", crate.bounds());
        }
    }
    // The later checks use the same scene and must not find this flame in it.
    flame.destroy();
}

/// A piece whose middle lies on an invisible wall is still drawn, but gives up being solid.
void check_walls(const Survey& survey, Findings& findings) {
    for (const LayoutRecord& wall : survey.level.records) {
        if (!wall.type.starts_with("hoz_") && !wall.type.starts_with("ver_")) continue;
        // Drawn in by one unit, so that the two opposite corners tested lie inside this wall and
        // not on a border shared with a neighbour.
        const Rect ends = wall.area().grown(-1);
        const bool solid = survey.scene.at<ParSolid>(ends.corner()).any() &&
                           survey.scene.at<ParSolid>({ends.right, ends.bottom}).any();
        // A wall that varies is let off, since it need not stand in the variant that is running.
        if (!wall.varies() && !solid) findings.fail(described(wall) + " crosses an invisible wall and is not solid");
    }
}

void check_ground(const LevelFile& level, Findings& findings) {
    std::vector<Rect> ground;
    for (const LayoutRecord& record : level.records) {
        // Rock counts as ground here besides the types of the floors family.
        if (families::has(families::floors, record.type) || record.type == "rock") ground.push_back(record.area());
    }
    // The camera sees past the edges, so the ground must reach 400 beyond them: for a level 1280
    // wide, from -400 to 1680.
    const CellRange seen{cell_at(Vec2{-camera_range}), cell_at(level.size + camera_range) + 1};
    seen.all([&](Cell cell) {
        const Vec2 point = centre_of_cell(cell);
        // A cell is covered when one piece of ground contains its centre.
        const bool covered = std::ranges::any_of(ground, [&](const Rect& piece) { return piece.contains(point); });
        if (!covered) findings.fail("a camera can see bare void at " + cell_text(point));
        return covered;
    });
}

}  // namespace

Findings check_level(const LevelFile& level) {
    Findings findings;
    // Needs only the file, so it runs once and before the findings are split by variant.
    check_ground(level, findings);

    Driver driver;
    driver.stand_ins[level.scene] = level_layout(level, game_data().types);
    const bool mission = level_kind(level.scene).game_mode == GameMode::missions;
    for (int variant = 0; variant < (mission ? Play::variant_count : starts_of_a_mode_map); ++variant) {
        // Set before the level starts, because the start is what builds the chosen variant.
        driver.variant = variant;
        if (mission) findings.enter_variant(variant);
        // The first turn launches the level; later ones enter it again in the same driver.
        variant == 0 ? driver.launch_at(level.scene) : driver.jump_to(level.scene);

        // Made anew after each start, since it describes the scene that is running now.
        const Survey survey{level, driver.scene(), variant};
        for (const auto check : {check_starts, check_enclosure, check_goals, check_fires, check_walls, check_props}) {
            check(survey, findings);
        }
        (mission ? check_mission : check_mode_map)(survey, findings);
    }
    return findings;
}

Findings check_variety(std::span<const LevelFile> levels) {
    TypeRegistry scenery;
    add_world_types(scenery);
    // Starts with every type of the world's registry, and hay_on_fire added by hand. Each record
    // then strikes out its type, and what is left is used by no level. The set keeps the names in
    // alphabetical order for the message.
    std::set<std::string> unused{"hay_on_fire"};
    for (const auto& [type, factory] : scenery.all()) unused.insert(type);
    unused.erase("fog");  // The camera makes it.
    for (const LevelFile& level : levels) {
        // Erasing a name that is not in the set does nothing, so repeated types and those that are
        // not scenery do no harm.
        for (const LayoutRecord& record : level.records) unused.erase(record.type);
    }

    Findings findings;
    if (!unused.empty()) findings.fail(fmt::format("no level uses {}", fmt::join(unused, ", ")));
    return findings;
}

}  // namespace quorvash
