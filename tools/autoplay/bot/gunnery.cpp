#include "autoplay/bot/gunnery.hpp"

#include "autoplay/bot/sight.hpp"
#include "gameplay/hud/hud.hpp"

namespace quorvash {

namespace {

constexpr float bullet_speed = 20;
constexpr float blade_bearing = -13;
constexpr float blade_reach = 52;  ///< To the near side of what it cuts.
constexpr float gun_distance = 150;
constexpr float shotgun_distance = 110;
constexpr float sawing_distance = 75;
/// Each pistol's bullet flies this far to one side, so a narrower target must be taken with one of them.
constexpr float pistol_offset = 10;

float merit(const Player& player, Weapon weapon, const ParEnemy* target) {
    const float distance = target ? player.centre_distance_to(*target) : gun_distance;
    const Level& level = player.state().level;
    const Hud& hud = player.hud();
    const bool charging =
        !player.state().play.in_missions() && hud.turret < Hud::most_turrets && hud.bar(weapon) < Hud::full_bar;
    const float bonus = (charging ? 4 : 0) + (weapon == player.arsenal.current() ? 0.5f : 0);
    switch (weapon) {
        case Weapon::saw:
            if (!target || bursts(*target) || distance > sawing_distance) return 0;
            return bonus + (level.one_shot || level.penetration ? 0 : 2.f * count_attackers(player, sawing_distance));
        case Weapon::shotgun: return distance > shotgun_distance || level.one_shot ? 1 : bonus + 4;
        case Weapon::ak: return bonus + 4;
        case Weapon::smg: return bonus + 3;
        default: return bonus + 2;
    }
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
