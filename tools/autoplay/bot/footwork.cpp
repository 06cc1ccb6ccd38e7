/*
 * Plays each of the eight headings, and standing still, some frames ahead and picks the cheapest
 * by danger and by how far it turns from the wanted one. The safest call first lists the threats
 * in sight, then prices every choice against that list, so the list must be fresh before any
 * danger is asked for. The first step is tested against the scene's solids, and later ones against
 * the lattice in Ground. The last answer is kept between calls, both to hold a decision for a few
 * frames and to discourage fidgeting.
 */
#include "autoplay/bot/footwork.hpp"

#include "autoplay/bot/sight.hpp"
#include "gameplay/enemies/mother_zombie.hpp"
#include "gameplay/enemies/spitting_zombies.hpp"
#include "gameplay/hazards/blobs.hpp"

namespace quorvash {

namespace {

constexpr float headings[]{0, 45, 90, 135, 180, 225, 270, 315};
constexpr float bends[]{0, 45, -45, 90, -90};
/// What is left of a step that slides along a wall.
constexpr float sliding_share = 0.6;

/// In danger he keeps to a decision for this long, as a person would.
constexpr int reaction_frames = 4;
constexpr int frames_of_thought = 15;
constexpr int frames_between_looks = 3;
// The looks fall on frames 3, 6, 9, 12 and 15, so the first two come before the bend and the other
// three after it.
constexpr int frames_before_bend = 9;
/// Each look counts for this share of the one before.
constexpr float fading = 0.85;
constexpr float noticing_distance = 190;
constexpr float heard_through_walls = 95;

constexpr Menace zombie_menace{.harm_distance = 26, .wary_distance = 75};
constexpr Menace burster_menace{.harm_distance = 56, .wary_distance = 90, .weight = 1.5};
constexpr Menace mother_menace{.harm_distance = 54, .wary_distance = 90};
constexpr Menace blob_menace{.harm_distance = 20, .wary_distance = 28, .weight = 0.6};
/// All the room that he asks for with the saw in hand, or from a zombie that is not after him.
constexpr float daring_margin = 10;

// In the same coin, in which being bitten at the first look costs 1.
constexpr float crowding_price = 0.3;
constexpr float fire_price = 0.5;
constexpr float cornered_price = 0.25;
constexpr float swerving_price = 0.6;  ///< For a right angle from the wanted heading.
constexpr float fidgeting_price = 0.02;
constexpr float roomy_nodes = 12;

// Opposite headings give 2. A heading against none gives 1, so stopping when he wants to walk
// costs as much as a right angle.
float right_angles_between(std::optional<float> a, std::optional<float> b) {
    if (a && b) return std::abs(turn_between(*a, *b)) / 90;
    return a == b ? 0 : 1;
}

}  // namespace

float Footwork::towards(Vec2 point) const {
    return std::ranges::min(headings, {}, [&](float heading) {
        const Vec2 step = real_step(heading);
        // A heading that gets him nowhere must not win for being near the point already, so it
        // counts as the farthest.
        return step == player.position() ? std::numeric_limits<float>::max() : glm::distance(step, point);
    });
}

std::optional<float> Footwork::safest(std::optional<float> wanted) {
    look_round();
    // With no threat about, the wish is granted without pricing, except for a wish to stand still
    // in a fire.
    if (threats.empty() && (wanted || !ground.at(player.position()).burning)) return last = wanted;
    // The count starts at 0, so the first danger is answered at once. The next three calls then
    // repeat that answer, and the fourth decides anew.
    if (--frames_to_react > 0) return last;
    frames_to_react = reaction_frames;

    const auto price = [&](std::optional<float> heading) {
        return least_danger(heading) + swerving_price * right_angles_between(heading, wanted) +
               fidgeting_price * right_angles_between(heading, last);
    };
    std::optional<float> best;
    // Standing still is the first candidate, and a heading must be strictly cheaper to replace it
    // or an earlier one.
    float best_price = price(best);
    for (const float heading : headings) {
        if (const float its_price = price(heading); its_price < best_price) {
            best = heading;
            best_price = its_price;
        }
    }
    return last = best;
}

void Footwork::look_round() {
    threats.clear();
    for (const ParEnemy& enemy : player.scene().all<ParEnemy>()) {
        const float distance = player.centre_distance_to(enemy);
        if (distance < heard_through_walls || (distance < noticing_distance && player.clear_line_to(enemy)))
            threats.push_back(threat_of(enemy));
    }
    for (const Blob& blob : player.scene().all<Blob>()) {
        if (player.centre_distance_to(blob) < noticing_distance / 2)
            threats.push_back({blob_menace, blob.position(), along(blob.direction, blob.speed)});
    }
}

Footwork::Threat Footwork::threat_of(const ParEnemy& enemy) const {
    Threat threat{is<MotherZombie>(enemy) ? mother_menace
                  : bursts(enemy)         ? burster_menace
                                          : zombie_menace,
                  enemy.position()};
    // In defence all but the crawling zombies are taken to be making for the supplies, so they are
    // foreseen by their last movement and not as pursuers.
    const bool after_supplies = player.state().play.in_defence() && !is<ZombieCrawling>(enemy);
    if (on_the_move(enemy) && !after_supplies) {
        threat.chasing = zombie_pace(player);
    } else {
        threat.drift = enemy.position() - enemy.previous_position();
    }
    // Only the wary ring shrinks, for a plain zombie from 75 to 36. The harm distance stays as it
    // was.
    if (after_supplies || player.arsenal.current() == Weapon::saw)
        threat.wary_distance = threat.harm_distance + daring_margin;
    return threat;
}

Vec2 Footwork::real_step(float heading) const {
    const Vec2 stride = along(heading, Player::walking_speed);
    // Tries the whole step, then its x part alone, then its y part alone, the last two shortened
    // as when sliding.
    for (const Vec2 share : {Vec2{1}, Vec2{sliding_share, 0}, Vec2{0, sliding_share}}) {
        const Vec2 to = player.position() + stride * share;
        if (!player.scene().would_touch<ParSolid>(player, to)) return to;
    }
    return player.position();
}

Vec2 Footwork::imagined_step(Vec2 from, Vec2 stride) const {
    for (const Vec2 share : {Vec2{1}, Vec2{sliding_share, 0}, Vec2{0, sliding_share}}) {
        if (ground.at(from + stride * share).clear()) return from + stride * share;
    }
    return from;
}

float Footwork::danger_at(Vec2 point, float frames) const {
    float danger = ground.at(point).burning ? fire_price : 0;
    for (const Threat& threat : threats) {
        // A pursuer closes in whichever way he walks, so its speed comes off the gap instead of
        // moving its position.
        const float gap = glm::distance(point, threat.position + threat.drift * frames) - threat.chasing * frames;
        if (gap >= threat.wary_distance) continue;
        // Closeness is 0 at the wary distance and 1 at the harm distance. A plain zombie at 50.5
        // is halfway between 75 and 26, and costs 0.3 * 0.5 * 0.5 = 0.075. From 26 inwards the
        // price jumps to the full 1.
        const float closeness = (threat.wary_distance - gap) / (threat.wary_distance - threat.harm_distance);
        danger += threat.weight * (closeness < 1 ? crowding_price * closeness * closeness : 1);
    }
    return danger;
}

float Footwork::danger_of(Vec2 first_step, Vec2 stride, float bend) const {
    Vec2 point = first_step;
    float danger = 0;
    float weight = 1;
    // Frame 1 is the first step, which the caller has already taken.
    for (int frame = 2; frame <= frames_of_thought; ++frame) {
        if (frame == frames_before_bend) stride = turned(stride, bend);
        point = imagined_step(point, stride);
        if (frame % frames_between_looks != 0) continue;
        danger += weight * danger_at(point, frame);
        weight *= fading;
    }
    // Measured where the walk ends: 3 nodes of room give 0.75, and 12 or more give 0. It is scaled
    // by the danger met, so a narrow place costs nothing while no threat is near.
    const float cramped = std::max(0.f, 1 - ground.at(point).elbow_room / roomy_nodes);
    return danger + std::min(danger, 1.f) * cornered_price * cramped;
}

float Footwork::least_danger(std::optional<float> heading) const {
    if (!heading) return danger_of(player.position(), {}, 0);
    const Vec2 first_step = real_step(*heading);
    const Vec2 stride = along(*heading, Player::walking_speed);
    float least = std::numeric_limits<float>::max();
    for (const float bend : bends) {
        // A heading is as good as its best continuation, since he may still turn later.
        least = std::min(least, danger_of(first_step, stride, bend));
        // No price is negative, so nothing can beat 0.
        if (least == 0) break;
    }
    return least;
}

}  // namespace quorvash
