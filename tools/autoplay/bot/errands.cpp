/*
 * Gathers the places that one player might walk to now, each with a worth measured as distance, so
 * that a search can set it against the length of the way. Every helper appends to the same vector,
 * and nothing is ranked or dropped afterwards. The kinds of errand tell how urgent a place is, and
 * the worths below only make sense beside one another. Navigator asks for a fresh list whenever it
 * rethinks, so nothing is remembered here between calls.
 */
#include "autoplay/bot/errands.hpp"

#include "autoplay/bot/sight.hpp"
#include "gameplay/enemies/mother_zombie.hpp"
#include "gameplay/enemies/spawner.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/items/gun_pickup.hpp"
#include "gameplay/items/health_pack.hpp"
#include "gameplay/items/powerups.hpp"
#include "gameplay/items/supples.hpp"
#include "gameplay/turrets/par_turret.hpp"

namespace quorvash {

namespace {

using enum Errand::Kind;
using Errands = std::vector<Errand>;

constexpr float at_any_cost = 100'000;
constexpr float long_detour = 1200;
constexpr float detour = 450;
constexpr float short_detour = 200;
// Below any enemy that a guard would hunt: the leash of 330 lets an enemy's worth sink no lower
// than -660.
constexpr float last_resort = -2000;

constexpr double hurt_health = 60;
constexpr double failing_health = 35;
/// The supplies' guard goes after nothing that is farther from them.
constexpr float leash = 330;
constexpr float guard_post_distance = 70;
constexpr float mother_shooting_distance = 70;
constexpr float portal_watching_distance = 250;
constexpr float quiet_distance = 250;

void add_weapons(const Player& player, Errands& errands) {
    const bool unarmed = player.arsenal.current() == Weapon::none;
    const float worth = player.state().play.game_mode == GameMode::onslaught ? long_detour : detour;
    for (const GunPickup& gun : player.scene().all<GunPickup>()) {
        // Without a weapon the gun outranks a fight as well as distance. Otherwise it waits as a
        // fetch.
        if (!player.arsenal.owns(gun.weapon))
            errands.push_back({unarmed ? rush : fetch, gun, unarmed ? at_any_cost : worth});
    }
}

void add_first_aid(const Player& player, Errands& errands) {
    for (const Player& partner : player.scene().all<Player>()) {
        if (partner.down()) errands.push_back({rush, partner, at_any_cost});
    }
    // Stands after the search for fallen partners, so that a player in full health still goes to
    // their help. At 50 a pack is a fetch worth 450, and at 30 a rush worth 1200.
    if (player.health() > hurt_health) return;
    const bool failing = player.health() < failing_health;
    for (const HealthPack& pack : player.scene().all<HealthPack>()) {
        if (!pack.used()) errands.push_back({failing ? rush : fetch, pack, failing ? long_detour : detour});
    }
}

void add_powerups(const Player& player, Errands& errands) {
    const State& state = player.state();
    if (!state.level.wave_started) return;
    for (const ParPowerup& skull : player.scene().all<ParPowerup>()) {
        if (!is<GoldSkull>(skull)) errands.push_back({fetch, skull, state.play.in_defence() ? detour : long_detour});
    }
}

/// In a mission the fight moves on, and a turret is taken along.
void add_idle_turrets(const Player& player, Errands& errands) {
    if (!player.state().play.in_missions() || count_attackers(player, quiet_distance) > 0) return;
    for (const ParTurret& turret : player.scene().all<ParTurret>()) errands.push_back({fetch, turret, short_detour});
}

void add_enemies(const Player& player, bool impatient, Errands& errands) {
    const Supples* supplies = player.scene().first<Supples>();
    // An impatient player is never on guard, which frees him from both the post and the leash.
    const bool on_guard =
        supplies && !impatient && player.state().level.wave_started && player.hud().more_zombies_due();
    if (on_guard) errands.push_back({hunt, supplies, last_resort, guard_post_distance});
    for (const ParEnemy& enemy : player.scene().all<ParEnemy>()) {
        const float from_supplies = supplies ? enemy.centre_distance_to(*supplies) : 0;
        if (on_guard && from_supplies > leash) continue;
        // Enemies near the supplies come first: one at 100 from them gets -200, one at 300 gets
        // -600. Without supplies the worth is 0, and distance alone decides.
        Errand& errand = errands.emplace_back(Errand{hunt, enemy, -2 * from_supplies});
        if (is<MotherZombie>(enemy)) errand.near_enough = mother_shooting_distance;
    }
    // Portals are listed only when no enemy is left and there is no post to keep.
    if (on_guard || player.scene().any<ParEnemy>()) return;
    // Portals bring forth nothing while the players are far away.
    for (const Spawner& portal : player.scene().all<Spawner>())
        errands.push_back({hunt, portal, last_resort, portal_watching_distance});
}

}  // namespace

std::vector<Errand> errands_for(const Player& player, bool impatient) {
    Errands errands;
    add_enemies(player, impatient, errands);
    add_weapons(player, errands);
    add_first_aid(player, errands);
    // Weapons and first aid stay on an impatient player's list, but the extras are left out.
    if (!impatient) {
        add_powerups(player, errands);
        add_idle_turrets(player, errands);
    }
    return errands;
}

}  // namespace quorvash
