#pragma once

#include <optional>

#include "autoplay/bot/ground.hpp"

namespace quorvash {

/// Finds a line of retreat: the long run that keeps farthest from the zombies, and so ends in no corner.
class Retreat {
public:
    Retreat(const Player& player, const Ground& ground) : player{player}, ground{ground} {}

    /// The point to make for now; nothing when he is shut in.
    std::optional<Vec2> waypoint();

private:
    struct Stride {
        Cell node;
        int from = 0;  ///< The index of the stride before.
        float frames = 0;
        float danger = 0;  ///< Of the whole run up to here.
    };
    struct Pursuer {
        Vec2 position;
        float speed;
    };

    const Player& player;
    const Ground& ground;
    std::vector<Pursuer> pursuers;
    std::vector<Stride> strides;  ///< The start, then ring after ring.
    std::optional<Vec2> chosen;
    std::int64_t chosen_at = 0;

    std::optional<Vec2> plan();
    void look_round();
    void stride_on(int from, int new_ring_begin, Grid<int>& index_at);
    std::optional<Vec2> first_leg_to(const Stride& end) const;
    float danger_at(Cell node, float frames) const;
};

}  // namespace quorvash
