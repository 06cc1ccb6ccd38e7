#pragma once

#include <optional>

#include "autoplay/bot/errands.hpp"
#include "autoplay/bot/ground.hpp"

namespace quorvash {

struct Trip {
    Errand errand;
    std::vector<Vec2> way;  ///< The end comes first, so that what has been walked can be dropped.

    float length() const { return static_cast<float>(way.size()) * lattice::spacing; }
};

/// Spreads out over the ground from a player, cheapest step first, until it knows which errand pays best.
class WayFinder {
public:
    explicit WayFinder(const Ground& ground) : ground{ground}, costs{ground.range()}, goals{ground.range()} {}

    /// Nothing when no errand can be reached.
    std::optional<Trip> best_trip(Vec2 start, std::vector<Errand> errands, bool breaks_crates);

private:
    /// More than any one step costs.
    static constexpr int ring_size = 128;

    const Ground& ground;
    Grid<int> costs;                                   ///< From the start, which is 1; 0 where the search has not been.
    Grid<std::uint16_t> goals;                         ///< 1 more than the index of the errand that can be done there.
    std::vector<Cell> written;                         ///< The nodes to wipe before the next search.
    std::array<std::vector<Cell>, ring_size> waiting;  ///< By their cost, round and round.
    int waiting_count = 0;

    void wipe();
    void mark_goals(const std::vector<Errand>& errands);
    void offer(Cell node, int cost);
    void spread(Cell from, bool breaks_crates);
    std::vector<Vec2> way_back(Cell from) const;
};

}  // namespace quorvash
