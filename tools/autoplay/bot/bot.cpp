/*
 * Decides for one player what to do in a frame and passes it on as an intent. The route is brought
 * up to date first, then the target is chosen, and the heading, aim and turrets build on both. An
 * enemy that presses him comes before his errand, and a good fight can hold him on the spot, but
 * impatience overrides both.
 */
#include "autoplay/bot/bot.hpp"

#include "autoplay/bot/gunnery.hpp"
#include "autoplay/bot/sight.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/items/supples.hpp"

namespace quorvash {

namespace {

// What lies this near is fetched even in a fight: in a mission, where running wakes more zombies, and elsewhere.
constexpr float within_a_dash = 120;
constexpr float within_a_run = 600;
/// With an enemy nearer, a crate in the way has to wait.
constexpr float pressing_distance = 100;
constexpr float retreating_distance = 90;
constexpr float retreating_distance_with_saw = 50;
/// Degrees by which his aim is off, at most.
constexpr float tremor = 3;

constexpr float headway = 12;
constexpr int frames_until_stuck = 30;
constexpr int stumbling_frames = 3;
constexpr float chance_of_a_new_try = 0.15;

constexpr int crowd = 3;
constexpr float crowd_distance = 220;
constexpr float turret_post_distance = 110;  ///< From the supplies.
constexpr int rifles_before_a_slowing_turret = 2;

// One of the eight directions that keys can give, in steps of 45 degrees: index 3 is 135.
float any_key_heading(Random& dice) { return 45.f * dice.index(8); }

}  // namespace

void Bot::think(bool impatient) {
    if (player.down()) return let_go();
    navigator.update(impatient);
    target = player.arsenal.current() == Weapon::none ? nullptr : choose_target(player, target.get());

    Intent intent;
    if (player.arsenal.current() != Weapon::none) intent.weapon = choose_weapon(player, target.get());
    const std::optional<float> wanted = wanted_heading(impatient);
    // An impatient bot takes the wanted heading as it is, without the detour to safety that might
    // have held him up.
    intent.walk = impatient ? wanted : footwork.safest(wanted);
    take_aim(intent);
    tend_turrets(intent);
    hands.work(intent);
}

// An enemy counts when it is near, moving and in a clear line. Defence and a rush rule out
// retreating altogether, whatever is near.
bool Bot::pressed() const {
    if (player.state().play.in_defence()) return false;
    if (const std::optional<Trip>& trip = navigator.trip(); trip && trip->errand.kind == Errand::Kind::rush)
        return false;
    const float distance = player.arsenal.current() == Weapon::saw ? retreating_distance_with_saw : retreating_distance;
    return std::ranges::any_of(player.scene().all<ParEnemy>(), [&](const ParEnemy& enemy) {
        return player.centre_distance_to(enemy) < distance && on_the_move(enemy) && player.clear_line_to(enemy);
    });
}

bool Bot::stands_and_fights() const {
    if (!target || player.centre_distance_to(*target) > fighting_distance(player, *target)) return false;
    const std::optional<Trip>& trip = navigator.trip();
    if (!trip) return true;
    switch (trip->errand.kind) {
        case Errand::Kind::hunt:
            // On a hunt he leaves this fight when the supplies are under attack, unless his target
            // is the one touching them.
            return !player.state().level.supplies_under_attack || target->touches(*player.scene().first<Supples>());
        case Errand::Kind::fetch:
            // With 200 still to go he stays and fights in a mission, but elsewhere he runs on and
            // fetches it.
            return trip->length() > (player.state().play.in_missions() ? within_a_dash : within_a_run);
        default: return false;
    }
}

std::optional<float> Bot::wanted_heading(bool impatient) {
    if (!impatient && pressed()) {
        if (const std::optional<Vec2> refuge = retreat.waypoint()) return footwork.towards(*refuge);
    }
    const std::optional<Vec2> waypoint = navigator.waypoint();
    if (waypoint && (impatient || !stands_and_fights())) return unstuck(footwork.towards(*waypoint));
    if (!navigator.trip() && player.scene().any<ParEnemy>()) return wander();
    // Standing still on purpose must not count as being stuck.
    frames_without_headway = 0;
    return std::nullopt;
}

/// He can slip into a nook by a gap too narrow for the lattice, and must then feel his way out.
float Bot::wander() {
    // At 0.15 a frame, a heading lasts about seven frames on average, long enough to get
    // somewhere.
    if (dice.chance(chance_of_a_new_try)) stumble = any_key_heading(dice);
    return stumble;
}

float Bot::unstuck(float heading) {
    if (glm::distance(player.position(), last_headway) > headway) {
        last_headway = player.position();
        frames_without_headway = 0;
    }
    // The count runs in cycles of 33. Up to 29 he keeps his heading, at 30 he picks another and
    // follows it through 32, and then he tries the old one again. Moving more than 12 starts the
    // count anew.
    const int frame = ++frames_without_headway % (frames_until_stuck + stumbling_frames);
    if (frame == frames_until_stuck) stumble = any_key_heading(dice);
    return frame < frames_until_stuck ? heading : stumble;
}

void Bot::take_aim(Intent& intent) {
    const Object* mark = target.get();
    // A crate in the way becomes the mark when there is no target or it is more than 100 away.
    // With no mark at all he looks along his route and holds his fire.
    if (!mark || player.centre_distance_to(*mark) > pressing_distance) {
        if (const Crate* crate = navigator.crate_ahead()) mark = crate;
    }
    intent.fire = mark != nullptr;
    if (mark) {
        intent.aim = aim_at(player, *mark) + dice.spread(tremor);
    } else if (const std::optional<Vec2> waypoint = navigator.waypoint()) {
        intent.aim = heading_of(*waypoint - player.position());
    }
}

void Bot::tend_turrets(Intent& intent) const {
    Scene& scene = player.scene();
    if (const std::optional<Trip>& trip = navigator.trip(); trip && trip->errand.object) {
        intent.pick_up_turret = trip->errand.object.get() == player.hud().turret_underfoot[player.index()].get();
    }
    if (!player.hud().turret_to_place()) return;
    const Supples* supplies = scene.first<Supples>();
    // Near supplies the place alone decides. Where there are none, he needs a target and at least
    // three attackers within 220.
    const bool good_place = supplies ? player.centre_distance_to(*supplies) < turret_post_distance
                                     : target && count_attackers(player, crowd_distance) >= crowd;
    if (!good_place) return;
    // With two turrets standing the third is a slowing one, and before and after that he places
    // rifles.
    const bool slowing = scene.count<ParTurret>() == rifles_before_a_slowing_turret;
    intent.place_turret = slowing ? TurretKind::slowing : TurretKind::rifle;
}

}  // namespace quorvash
