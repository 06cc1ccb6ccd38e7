#pragma once

#include "autoplay/bot/way_finder.hpp"

namespace quorvash {

/// Keeps a player on the way to whatever is most worth doing.
class Navigator {
public:
    Navigator(const Player& player, const Ground& ground) : player{player}, ground{ground}, finder{ground} {}

    /// Once a frame.
    void update(bool impatient);

    const std::optional<Trip>& trip() const { return current; }
    /// The point to make for now; nothing when he has arrived or has nowhere to go.
    std::optional<Vec2> waypoint() const;
    /// One that stands in the next stretch of the way.
    const Crate* crate_ahead() const;

private:
    const Player& player;
    const Ground& ground;
    WayFinder finder;
    std::optional<Trip> current;
    int frames_to_rethink = 0;

    void rethink(bool impatient);
    /// The next points of the way, the farthest first.
    std::span<const Vec2> stretch_ahead() const;
};

}  // namespace quorvash
