#include "autoplay/bot/way_finder.hpp"

namespace quorvash {

namespace {

constexpr int straight_cost = 5;
constexpr int diagonal_cost = 7;
constexpr float units_per_cost = lattice::spacing / straight_cost;
// On top of those.
constexpr int crate_cost = 12;
constexpr int fire_cost = 60;
constexpr int fire_stopping_cost = 1000;  ///< More than any walk out of the flames.
constexpr int brushing_cost = 2;          ///< For each node by which a wall is nearer than is comfortable.
constexpr int comfortable_room = 3;

const Cell neighbours[]{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

/// Of the node that a trip ends on. A node's toll is paid on stepping off it, so a trip that ended in a fire would pay
/// nothing for the flames that he then stands in, waiting by a portal for the next wave or picking something up.
int stopping_cost(Ground::Spot spot) { return spot.burning ? fire_stopping_cost : 0; }

int step_cost(Cell offset) { return offset.x != 0 && offset.y != 0 ? diagonal_cost : straight_cost; }

int toll(Ground::Spot spot) {
    return (spot.crates > 0 ? crate_cost : 0) + (spot.burning ? fire_cost : 0) +
           std::max(0, comfortable_room - spot.elbow_room) * brushing_cost;
}

}  // namespace

std::optional<Trip> WayFinder::best_trip(Vec2 start, std::vector<Errand> errands, bool breaks_crates) {
    if (errands.empty()) return std::nullopt;
    wipe();
    std::ranges::stable_sort(errands, {}, &Errand::worth);
    mark_goals(errands);
    // A player who stands against a wall is nearest to a node inside it.
    lattice::nodes_in(Rect::at(start, {}).grown(lattice::spacing)).each([&](Cell node) {
        if (ground[node].clear()) offer(node, 1);
    });

    std::optional<std::pair<Cell, Errand>> best;
    float best_price = std::numeric_limits<float>::max();
    float horizon = best_price;  // Nothing farther can pay better.
    for (int cost = 1; waiting_count > 0 && cost * units_per_cost < horizon; ++cost) {
        std::vector<Cell>& nodes = waiting[cost % ring_size];
        for (const Cell node : nodes) {
            if (costs[node] != cost) continue;
            spread(node, breaks_crates);
            if (goals[node] == 0) continue;
            const Errand& errand = errands[goals[node] - 1];
            const float price = (cost + stopping_cost(ground[node])) * units_per_cost - errand.worth;
            if (price >= best_price) continue;
            best = {node, errand};
            best_price = price;
            horizon = 0;
            for (const Errand& rival : errands) {
                const float as_the_crow_flies = glm::distance(start, rival.object->position()) - rival.near_enough;
                if (as_the_crow_flies - rival.worth < price) horizon = std::max(horizon, price + rival.worth);
            }
        }
        waiting_count -= static_cast<int>(nodes.size());
        nodes.clear();
    }
    if (!best) return std::nullopt;
    return Trip{best->second, way_back(best->first)};
}

void WayFinder::wipe() {
    for (const Cell node : written) {
        costs.set(node, 0);
        goals.set(node, 0);
    }
    written.clear();
    for (std::vector<Cell>& nodes : waiting) nodes.clear();
    waiting_count = 0;
}

/// Where two can be done, the later holds.
void WayFinder::mark_goals(const std::vector<Errand>& errands) {
    for (std::uint16_t number = 0; const Errand& errand : errands) {
        ++number;
        const Vec2 place = errand.object->position();
        lattice::nodes_in(Rect::at(place, {}).grown(errand.near_enough)).within(ground.range()).each([&](Cell node) {
            if (glm::distance(lattice::point_of(node), place) > errand.near_enough) return;
            goals.set(node, number);
            written.push_back(node);
        });
    }
}

void WayFinder::offer(Cell node, int cost) {
    const int known = costs[node];
    if (known != 0 && known <= cost) return;
    if (known == 0) written.push_back(node);
    costs.set(node, cost);
    waiting[cost % ring_size].push_back(node);
    ++waiting_count;
}

void WayFinder::spread(Cell from, bool breaks_crates) {
    const int cost = costs[from] + toll(ground[from]);
    for (const Cell offset : neighbours) {
        const Ground::Spot spot = ground[from + offset];
        if (breaks_crates ? spot.open : spot.clear()) offer(from + offset, cost + step_cost(offset));
    }
}

std::vector<Vec2> WayFinder::way_back(Cell from) const {
    std::vector way{lattice::point_of(from)};
    while (costs[from] > 1) {
        from += *std::ranges::find_if(neighbours, [&](Cell offset) {
            const Cell before = from + offset;
            return costs[before] != 0 && costs[before] + toll(ground[before]) + step_cost(offset) == costs[from];
        });
        way.push_back(lattice::point_of(from));
    }
    return way;
}

}  // namespace quorvash
