/*
 * Judges one started level as a mission, by its alert rectangles and by the supplies around its
 * start. The alert check uses both halves of the survey: the placed records show which zombies
 * lack a rectangle, and the running scene shows what ground the rectangles cover. Both checks only
 * add to the findings, so neither depends on the other having passed.
 */
#include <fmt/core.h>

#include "gameplay/enemies/par_zombie.hpp"
#include "levels/checks/survey.hpp"

namespace quorvash {
namespace {

/// Within the first view of the level.
constexpr float by_the_start = 200;

void check_alerts(const Survey& survey, Findings& findings) {
    if (survey.level.set_up != SceneSetUp::squares) {
        for (const LayoutRecord& zombie : survey.placed(families::zombies)) {
            if (!zombie.alert) findings.fail(described(zombie) + " has no alert rectangle");
        }
    }

    const auto woken_from = [&](Vec2 place) -> const ParZombie* {
        for (const ParZombie& zombie : survey.scene.all<ParZombie>()) {
            if (zombie.alert_area.contains(place)) return &zombie;
        }
        return nullptr;
    };
    const ParZombie* woken = woken_from(survey.start);
    if (!woken) return;
    const auto& places = survey.reach.places();
    // Places come nearest first, so the one named is the closest walkable spot outside every alert
    // rectangle. Only when there is none is the start excused, with a note instead of a failure.
    if (const auto quiet = std::ranges::find(places, nullptr, woken_from); quiet != places.end()) {
        findings.fail(
            fmt::format("the player starts in the alert rectangle of the zombie at {}; {} is outside them all",
                        cell_text(woken->position()), cell_text(*quiet)));
    } else {
        findings.note("the alert rectangles cover all the ground, so the player starts in one");
    }
}

/// A mission that starts without a turret is a hunt for a weapon, and one that starts hurt a hunt for a health pack.
void check_supplies(const Survey& survey, Findings& findings) {
    const bool weapon_hunt = survey.placed("hud").front().turrets == 0;
    const bool weapon_at_hand = std::ranges::any_of(survey.placed(families::weapons), [&](const LayoutRecord& weapon) {
        return glm::distance(weapon.position, survey.start) <= by_the_start;
    });
    // Fails when both are true or both are false: a hunt with a weapon 150 units away, or an armed
    // start with none within 200.
    if (weapon_at_hand == weapon_hunt) {
        findings.fail(
            fmt::format("{} weapon should lie within {} units of the start", weapon_hunt ? "no" : "a", by_the_start));
    }
    if (survey.placed("player").front().start_health && survey.placed("health_pack").empty()) {
        findings.fail("the players start hurt, and there is no health pack to find");
    }
}

}  // namespace

void check_mission(const Survey& survey, Findings& findings) {
    check_alerts(survey, findings);
    check_supplies(survey, findings);
}

}  // namespace quorvash
