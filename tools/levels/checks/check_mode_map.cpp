/*
 * Tests a mode's map by trying what it depends on: spawners in range of the player, zombies that
 * find the supply crate, and a path that closes on itself over open ground. Layout records tell
 * where things were placed, while the live scene answers for solids, spawners and steering. The
 * crate walk puts a zombie of its own into that scene and destroys it when done.
 */
#include <fmt/core.h>

#include "engine/scene/steering.hpp"
#include "gameplay/enemies/spawner.hpp"
#include "gameplay/items/supples.hpp"
#include "levels/checks/survey.hpp"
#include "world/level_object.hpp"

namespace quorvash {
namespace {

/// A zombie appears up to this far from its spawner on each axis, and needs room for its body there.
constexpr float spawn_scatter = 25;
// Measured from the spawner's position. The far corner of the scatter lies about 35 units out,
// which leaves about 10 for the body.
constexpr float spawner_clearance = 45;
/// A spawner works only while a player is between these distances from it.
constexpr float nearest_spawn = 60;
constexpr float furthest_spawn = 600;

constexpr float zombie_step = 1.5;
/// A walk to the crate may be this many times the straight line, and a detour more.
constexpr float longest_way_round = 3;
// Added whatever the distance, so a zombie that starts close to the crate can still go round an
// obstacle.
constexpr float detour_length = 600;

constexpr float least_open_share = 0.8;

void check_spawners(const Survey& survey, Findings& findings) {
    for (const LayoutRecord& spawner : survey.placed("spawner")) {
        // The circle is given by its diameter, so this tests a radius of 45.
        if (survey.in_solid(Shape::circle(2 * spawner_clearance).moved(spawner.position))) {
            findings.fail(fmt::format("{} is within {} units of a solid", described(spawner), spawner_clearance));
        }
    }
    const auto& places = survey.reach.places();
    // One spawner in range is enough for a place. The limits themselves are out of range: a player
    // at exactly 60 or 600 does not count.
    const auto quiet = std::ranges::find_if(places, [&](Vec2 place) {
        return std::ranges::none_of(survey.scene.all<Spawner>(), [&](const Spawner& spawner) {
            const float distance = spawner.bounds().distance_to(survey.body.bounds().moved(place));
            return nearest_spawn < distance && distance < furthest_spawn;
        });
    });
    if (quiet != places.end()) findings.fail("no spawner is in range of a player at " + cell_text(*quiet));
}

// A crate 200 units away allows 200 * 3 + 600 = 1200 units of walking, which is 800 steps. The
// walker is left where it stopped, and the caller reports that place.
bool steers_to(Object& walker, const Supples& crate) {
    const float allowed = walker.centre_distance_to(crate) * longest_way_round + detour_length;
    Steering steering;
    for (int step = 0; step < allowed / zombie_step; ++step) {
        if (walker.touches(crate)) return true;
        steering.step<ParSolid>(walker, crate.position(), zombie_step);
    }
    return false;
}

void check_approaches(const Survey& survey, const Supples& crate, Findings& findings) {
    Object& walker = survey.scene.create("zombie", {});
    walker.set_scale(1);
    for (const LayoutRecord& spawner : survey.placed("spawner")) {
        // The spawner's own position and the four corners of its scatter. The first failure is
        // enough for a spawner, so its other corners are skipped.
        for (const Vec2 corner : {Vec2{}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
            walker.move_to(spawner.position + corner * spawn_scatter);
            if (steers_to(walker, crate)) continue;
            findings.fail(fmt::format("a zombie from {} does not find the supply crate, and ends up at {}",
                                      described(spawner), cell_text(walker.position())));
            break;
        }
    }
    walker.destroy();
}

void check_path(const Survey& survey, Findings& findings) {
    const Path& path = survey.scene.path();
    if (path.points().front() != path.points().back()) findings.fail("the path does not end where it begins");
    for (const Vec2 point : path.points()) {
        if (!Rect::at({}, survey.level.size).contains(point))
            findings.fail("the path leaves the scene at " + cell_text(point));
    }

    // At least one sample, since the percentage below divides by the count.
    const int samples = std::max(1, rounded(path.length() / lattice::spacing));
    int open = 0;
    for (int i = 0; i < samples; ++i) {
        const Vec2 point = path.at(i * lattice::spacing).position;
        open += survey.reach.comes_near(point) && !survey.scene.at<ParSolid>(point).any();
    }
    // With 15 of 20 samples open the share is 0.75, so it fails and prints 75 %.
    if (open < samples * least_open_share) {
        findings.fail(fmt::format("only {} % of the path runs over open ground", 100 * open / samples));
    }
}

}  // namespace

void check_mode_map(const Survey& survey, Findings& findings) {
    for (const std::string_view weapon : families::weapons) {
        if (survey.placed(weapon).empty()) findings.fail(fmt::format("there is no '{}'", weapon));
    }
    check_spawners(survey, findings);
    if (const auto* crate = survey.scene.first<Supples>()) check_approaches(survey, *crate, findings);
    if (!survey.level.path.empty()) check_path(survey, findings);
}

}  // namespace quorvash
