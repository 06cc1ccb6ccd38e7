#pragma once

#include "driver/lattice.hpp"
#include "gameplay/player/player.hpp"
#include "world/crate.hpp"

namespace quorvash {

/// What a player would meet at each point of a level, taken from its real solids.
class Ground {
public:
    /// The default is the inside of a wall, which is also what lies beyond the scene.
    struct Spot {
        bool open = false;
        bool burning = false;
        std::uint8_t crates = 0;
        std::uint8_t elbow_room = 0;  ///< Nodes to the nearest wall.

        bool clear() const { return open && crates == 0; }
    };

    explicit Ground(const Player& player);

    const CellRange& range() const { return spots.range(); }
    Spot operator[](Cell node) const { return spots[node]; }
    Spot at(Vec2 point) const { return spots[lattice::node_at(point)]; }
    /// Without meeting a wall, a crate or a fire.
    bool straight_walk(Vec2 from, Vec2 to) const;

    void forget_broken_crates();

private:
    Shape body;
    Grid<Spot> spots;
    std::vector<std::pair<Handle<Crate>, Shape>> crates;

    template <class Change>
    void mark(const Shape& obstacle, Change change);
    void measure_elbow_room();
};

}  // namespace quorvash
