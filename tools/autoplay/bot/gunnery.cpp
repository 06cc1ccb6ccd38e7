#include "autoplay/bot/gunnery.hpp"

#include "autoplay/bot/sight.hpp"
#include "gameplay/hud/hud.hpp"

namespace quorvash {

namespace {

constexpr float bullet_speed = 20;
constexpr float blade_bearing = -13;
constexpr float blade_reach = 52;  ///< To the near side of what it cuts.
constexpr float inside_the_blade = 20;
constexpr float gun_distance = 150;
constexpr float shotgun_distance = 110;
constexpr float sawing_distance = 75;
/// Each pistol's bullet flies this far to one side, so a narrower target must be taken with one of them.
constexpr float pistol_offset = 10;

/// A player with less keeps away from zombies, whatever the saw's turret bar needs.
constexpr double bold_health = 60;

// A weapon's merit. The plain ones differ only in how steadily they hit.
constexpr float useless = 0;
constexpr float wasteful = 1;
constexpr std::array<float, weapon_count> plain_merits{2, 2, 4, 4, 3};
constexpr float for_each_sawn = 1.5;
constexpr float for_charging = 4;
constexpr float for_being_in_hand = 0.5;

/// A mission is over before five bars can be filled.
bool wants_charging(const Player& player, Weapon weapon) {
    const Hud& hud = player.hud();
    return !player.state().play.in_missions() && hud.turret < Hud::most_turrets && hud.bar(weapon) < Hud::full_bar;
}

float merit(const Player& player, Weapon weapon, const ParEnemy* target) {
    const float distance = target ? player.centre_distance_to(*target) : gun_distance;
    const Level& level = player.state().level;
    const bool charging = wants_charging(player, weapon);
    float merit = plain_merits[row_of(weapon)] + (charging ? for_charging : 0) +
                  (weapon == player.arsenal.current() ? for_being_in_hand : 0);
    if (weapon == Weapon::saw) {
        const bool worth_closing_in =
            charging && player.health() > bold_health && count_attackers(player, gun_distance) <= 1;
        if (!target || bursts(*target) || distance < inside_the_blade ||
            distance > (worth_closing_in ? gun_distance : sawing_distance))
            return useless;
        if (!level.one_shot && !level.penetration)
            merit += for_each_sawn * (count_attackers(player, sawing_distance) - 1);
    }
    if (weapon == Weapon::shotgun && !charging && (distance > shotgun_distance || level.one_shot)) return wasteful;
    return merit;
}

}  // namespace

Weapon choose_weapon(const Player& player, const ParEnemy* target) {
    return std::ranges::max(weapon_kinds, {},
                            [&](const WeaponKind& kind) {
                                return player.arsenal.owns(kind.weapon) ? merit(player, kind.weapon, target) : -1;
                            })
        .weapon;
}

float aim_at(const Player& player, const Object& target) {
    const Weapon weapon = player.arsenal.current();
    if (weapon == Weapon::saw) return player.heading_to(target) - blade_bearing;
    const float flight_frames = player.centre_distance_to(target) / bullet_speed;
    Vec2 spot = target.position() + (target.position() - target.previous_position()) * flight_frames;
    if (weapon == Weapon::pistols && target.bounds().width() < 2 * pistol_offset - 1)
        spot += along(player.heading_to(target) + 90, pistol_offset / 2);
    return heading_of(spot - player.position());
}

float fighting_distance(const Player& player, const ParEnemy& target) {
    switch (player.arsenal.current()) {
        case Weapon::saw: return blade_reach + target.bounds().width() / 2 - 4;
        case Weapon::shotgun: return shotgun_distance;
        default: return gun_distance;
    }
}

}  // namespace quorvash
