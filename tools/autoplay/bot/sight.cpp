/*
 * Judges enemies for the bot: which are moving, how fast they close in, how many are near, and
 * which to shoot. Targets within sight distance are ranked by urgency, and the first with a clear
 * line of fire is taken. Nothing is stored between calls, so the caller passes in its last target.
 */
#include "autoplay/bot/sight.hpp"

#include "gameplay/enemies/mother_zombie.hpp"
#include "gameplay/enemies/zombie_bomb.hpp"
#include "gameplay/enemies/zombie_explosive.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/items/supples.hpp"
#include "world/door.hpp"

namespace quorvash {

namespace {

/// About what a view shows.
constexpr float sight_distance = 270;
/// A shot needs this much room on either side of its line.
constexpr float shot_margin = 2.5;
/// Zombies are slowed by walls and by each other.
constexpr float pursuit_share = 0.7;

// An enemy is shot as if it were this much nearer.
constexpr float for_last_target = 25;
constexpr float for_burster = 50;
constexpr float for_raider = 120;
constexpr float for_sleeper = -150;
constexpr float for_mother = -60;

// The score is the negative distance plus a bonus, so a plain moving enemy 100 away gets -100 and
// a sleeper there -250. The mother is tested first because on_the_move() is false for her too, and
// she would otherwise get the sleeper's -150.
float urgency(const Player& player, const ParEnemy& enemy) {
    float bonus = 0;
    if (is<MotherZombie>(enemy)) {
        bonus = for_mother;
    } else if (!on_the_move(enemy)) {
        bonus = for_sleeper;
    } else if (bursts(enemy)) {
        bonus = for_burster;
    }
    // An enemy 40 from the supplies gains 80, and one at 120 or beyond gains nothing.
    if (const Supples* supplies = player.scene().first<Supples>())
        bonus += std::max(0.f, for_raider - enemy.distance_to(*supplies));
    return bonus - player.centre_distance_to(enemy);
}

}  // namespace

bool bursts(const ParEnemy& enemy) { return is<ZombieExplosive>(enemy) || is<ZombieBomb>(enemy); }

bool on_the_move(const ParEnemy& enemy) {
    if (is<ZombieBomb>(enemy) || is<MotherZombie>(enemy)) return false;
    // The cast is unchecked, so an enemy class that does not derive from ParZombie has to be ruled
    // out above.
    return !enemy.state().play.in_missions() || static_cast<const ParZombie&>(enemy).attacking();
}

float zombie_pace(const Player& player) { return (1 + player.hud().zombie_speed / 2) * pursuit_share; }

int count_attackers(const Player& player, float within) {
    return static_cast<int>(std::ranges::count_if(player.scene().all<ParEnemy>(), [&](const ParEnemy& enemy) {
        return player.centre_distance_to(enemy) < within && on_the_move(enemy);
    }));
}

bool clear_shot(const Player& player, const Object& target) {
    Scene& scene = player.scene();
    const float heading = player.heading_to(target);
    // The line ends at the target's near edge, so that the target's own far side and what is
    // behind it do not count.
    const float flight = std::max(0.f, player.centre_distance_to(target) - target.bounds().width() / 2);
    const Vec2 impact = player.position() + along(heading, flight);
    for (const float side : {90.f, -90.f}) {
        const Vec2 aside = along(heading + side, shot_margin);
        if (scene.on_line<ParSolid>(player.position() + aside, impact + aside).any()) return false;
    }
    return std::ranges::none_of(scene.on_line<Door>(player.position(), impact), &Door::shut);
}

const ParEnemy* choose_target(const Player& player, const ParEnemy* last) {
    std::vector<std::pair<float, const ParEnemy*>> near;
    for (const ParEnemy& enemy : player.scene().all<ParEnemy>()) {
        if (player.centre_distance_to(enemy) < sight_distance)
            near.emplace_back(urgency(player, enemy) + (&enemy == last ? for_last_target : 0), &enemy);
    }
    // Sorts by score alone; equal scores keep the scene's order.
    std::ranges::stable_sort(near, std::greater{}, [](const auto& each) { return each.first; });
    const auto seen = std::ranges::find_if(near, [&](const auto& each) { return clear_shot(player, *each.second); });
    return seen == near.end() ? nullptr : seen->second;
}

}  // namespace quorvash
