/*
 * Turns the level's solids and fires into a grid that tells, for each node, whether the player's
 * body fits there. The constructor marks walls, crates and fires and then measures the room.
 * Afterwards only the crate counts change, as broken crates are forgotten.
 */
#include "autoplay/bot/ground.hpp"

#include "gameplay/hazards/fire.hpp"
#include "world/car.hpp"

namespace quorvash {

namespace {

// The squares within which flames spring up, and lick.
constexpr float burning_hay_side = 42;
constexpr float burning_car_side = 56;
constexpr int ample_room = 30;

}  // namespace

template <class Change>
void Ground::mark(const Shape& obstacle, Change change) {
    lattice::each_blocked(range(), body, obstacle, [&](Cell node) {
        Spot spot = spots[node];
        change(spot);
        spots.set(node, spot);
    });
}

Ground::Ground(const Player& player)
    : body{player.shape().moved(-player.position())}, spots{lattice::nodes_in(Rect::at({}, player.scene().size))} {
    Scene& scene = player.scene();
    spots.fill(range(), {.open = true, .elbow_room = ample_room});
    for (ParSolid& solid : scene.all<ParSolid>()) {
        // Crates are counted, not merged with the walls, because they can go. The shape is stored
        // as well, since it is needed once the crate no longer exists.
        if (auto* crate = dynamic_cast<Crate*>(&solid)) {
            crates.emplace_back(crate, crate->shape());
            mark(crate->shape(), [](Spot& spot) { ++spot.crates; });
        } else {
            mark(solid.shape(), [](Spot& spot) { spot = {}; });
        }
    }
    const auto set_alight = [&](const Object& source, float side) {
        mark(Shape::box(Rect::around(source.position(), Vec2{side})), [](Spot& spot) { spot.burning = true; });
    };
    // Fires come after the solids, because marking a wall resets the whole spot and would put them
    // out.
    for (const HayOnFire& hay : scene.all<HayOnFire>()) set_alight(hay, burning_hay_side);
    for (const Car& car : scene.all<Car>()) set_alight(car, burning_car_side);
    measure_elbow_room();
}

/// One sweep from the top left and one from the bottom right.
void Ground::measure_elbow_room() {
    for (const int way : {1, -1}) {
        range().each([&](Cell counted) {
            const Cell node = way > 0 ? counted : range().end - 1 - counted;
            // Nodes off the grid read as wall with no room, so those on the rim get 1. Crates are
            // not counted as walls, which is why one measurement is enough.
            const int beside = std::min(spots[node - Cell{way, 0}].elbow_room, spots[node - Cell{0, way}].elbow_room);
            Spot spot = spots[node];
            spot.elbow_room = std::min<int>(spot.elbow_room, beside + 1);
            spots.set(node, spot);
        });
    }
}

bool Ground::straight_walk(Vec2 from, Vec2 to) const {
    // Samples lie no farther apart than the lattice spacing. The starting point is not tested, so
    // he can walk out of a fire.
    const int steps = 1 + static_cast<int>(glm::distance(from, to) / lattice::spacing);
    for (int step = 1; step <= steps; ++step) {
        const Spot spot = at(glm::mix(from, to, static_cast<float>(step) / steps));
        if (!spot.clear() || spot.burning) return false;
    }
    return true;
}

void Ground::forget_broken_crates() {
    const auto broken = [](const auto& crate) { return !crate.first; };
    for (const auto& crate : crates) {
        // The count may already be 0 where a wall reset the spot, and must not wrap round.
        if (broken(crate)) mark(crate.second, [](Spot& spot) { spot.crates -= spot.crates > 0; });
    }
    std::erase_if(crates, broken);
}

}  // namespace quorvash
