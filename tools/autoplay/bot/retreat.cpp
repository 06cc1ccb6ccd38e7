/*
 * Plans a run away from nearby enemies by searching outwards over the ground in strides of three
 * nodes, and keeps the answer for five play ticks before planning again. Each plan first takes a
 * fresh list of pursuers, then grows rings of strides, each new ring reached from the one before.
 * A finished ring is priced by where the pursuers could be by then, and the cheapest stride of the
 * last ring is traced back to the start for a nearby waypoint. The stored indices rely on the
 * start being entry 0 and on each ring lying in one unbroken block.
 */
#include "autoplay/bot/retreat.hpp"

#include "autoplay/bot/sight.hpp"

namespace quorvash {

namespace {

/// Short enough to find every doorway, and to step over no wall.
constexpr int nodes_to_a_stride = 3;
constexpr int strides_to_a_run = 24;
constexpr int strides_to_the_waypoint = 4;
constexpr int frames_between_plans = 5;
constexpr float noticing_distance = 400;

constexpr float wary_distance = 70;
// In the same coin, in which a stride through a zombie costs 1.
constexpr float fire_price = 1;
constexpr float price_of_a_frame = 0.01;
constexpr float cramped_price = 0.3;
constexpr float roomy_nodes = 12;
/// For an enemy that stands still, and may not for long.
constexpr float waking_speed = 1;
/// Each stride counts for this share of the one before.
constexpr float fading = 0.95;

}  // namespace

std::optional<Vec2> Retreat::waypoint() {
    const std::int64_t now = player.scene().ticks(Timer::Clock::play);
    if (now - chosen_at >= frames_between_plans) {
        chosen = plan();
        chosen_at = now;
    }
    return chosen;
}

/// Spreads out a ring of strides at a time, and takes the least dangerous way to the last ring.
std::optional<Vec2> Retreat::plan() {
    look_round();
    strides = {{lattice::node_at(player.position())}};
    // A ring moves at most one place along each axis, so 24 rings fit in places -24 to 24. An
    // entry of 0 can mean "not reached", because index 0 belongs to the start and is never stored
    // here.
    Grid<int> index_at{{Cell{-strides_to_a_run}, Cell{strides_to_a_run + 1}}};
    int ring_begin = 0;
    float weight = 1;
    for (int ring = 0; ring < strides_to_a_run; ++ring, weight *= fading) {
        const int ring_end = static_cast<int>(strides.size());
        for (int from = ring_begin; from < ring_end; ++from) stride_on(from, ring_end, index_at);
        // No new stride means the ground is used up. Leaving before ring_begin moves on keeps the
        // last ring that has strides, or just the start when he is shut in.
        if (std::ssize(strides) == ring_end) break;
        // A place's own danger waits until its ring is complete, since stride_on() may still swap
        // an entry for a cheaper way there.
        for (Stride& stride : std::span{strides}.subspan(ring_end))
            stride.danger += weight * danger_at(stride.node, stride.frames);
        ring_begin = ring_end;
    }
    return first_leg_to(*std::ranges::min_element(std::span{strides}.subspan(ring_begin), {}, &Stride::danger));
}

void Retreat::stride_on(int from, int new_ring_begin, Grid<int>& index_at) {
    const Cell start = strides.front().node;
    // A copy, because push_back() below may move the vector's storage.
    const Stride before = strides[from];
    CellRange{Cell{-1}, Cell{2}}.each([&](Cell way) {
        const Cell node = before.node + way * nodes_to_a_stride;
        if (node == start || !ground[node].clear()) return;
        const Cell place = (node - start) / nodes_to_a_stride;
        const float frames = glm::length(lattice::point_of(node - before.node)) / Player::walking_speed;
        const Stride stride{node, from, before.frames + frames, before.danger + price_of_a_frame * frames};
        // Strides of earlier rings stay as they are, since later ones already build on their
        // danger and frames.
        if (const int known = index_at[place]; known == 0) {
            index_at.set(place, static_cast<int>(strides.size()));
            strides.push_back(stride);
        } else if (known >= new_ring_begin && stride.danger < strides[known].danger) {
            strides[known] = stride;
        }
    });
}

std::optional<Vec2> Retreat::first_leg_to(const Stride& end) const {
    std::vector<Vec2> way;
    for (const Stride* stride = &end; stride != &strides.front(); stride = &strides[stride->from])
        way.push_back(lattice::point_of(stride->node));
    if (way.empty()) return std::nullopt;
    // The way runs from end to start, so its last four points are the nearest, farthest first. The
    // nearest of them is returned untested when no farther one can be walked to straight.
    const auto near = std::span{way}.last(std::min<std::size_t>(strides_to_the_waypoint, way.size()));
    return *std::find_if(near.begin(), near.end() - 1,
                         [&](Vec2 point) { return ground.straight_walk(player.position(), point); });
}

void Retreat::look_round() {
    pursuers.clear();
    const float speed = zombie_pace(player);
    for (const ParEnemy& enemy : player.scene().all<ParEnemy>()) {
        if (player.centre_distance_to(enemy) < noticing_distance)
            pursuers.push_back({enemy.position(), on_the_move(enemy) ? speed : waking_speed});
    }
}

float Retreat::danger_at(Cell node, float frames) const {
    const Ground::Spot spot = ground[node];
    float danger = (spot.burning ? fire_price : 0) + cramped_price * std::max(0.f, 1 - spot.elbow_room / roomy_nodes);
    for (const Pursuer& pursuer : pursuers) {
        // A pursuer 100 away at speed 1 leaves a gap of 35 after 65 frames: closeness 0.5, danger
        // 0.25. A gap of zero or less counts as 1.
        const float gap = glm::distance(lattice::point_of(node), pursuer.position) - pursuer.speed * frames;
        const float closeness = std::clamp(1 - gap / wary_distance, 0.f, 1.f);
        danger += closeness * closeness;
    }
    return danger;
}

}  // namespace quorvash
