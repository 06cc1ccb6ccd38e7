#include "bench/crowd.hpp"

#include "driver/arena.hpp"
#include "gameplay/enemies/zombie.hpp"

namespace quorvash {
namespace {

constexpr int rounds = 10;
/// Few, since a small crowd that closes in grows denser sooner than a large one.
constexpr int steps = 20;
constexpr float spacing = 48;
constexpr int most_rising_frames = 300;

void time_crowd(int zombies, Timings& timings) {
    Arena arena;
    arena.begin();
    // A sunflower's spiral fills a disc evenly, whatever the number.
    constexpr float golden_angle = 137.508;
    constexpr int kept_clear = 4;
    for (int index = kept_clear; index < kept_clear + zombies; ++index)
        arena.add<Zombie>(along(golden_angle * index, spacing * std::sqrt(index / std::numbers::pi_v<float>)));

    const auto risen = [&] { return std::ranges::all_of(arena.scene().all<Zombie>(), &Zombie::finished_spawning); };
    if (!arena.run_until(risen, most_rising_frames)) throw std::runtime_error{"the crowd never rose"};
    for (int step = 0; step < steps; ++step) timings.time([&] { arena.run(); });
    if (arena.scene().paused || arena.scene().count<Zombie>() != zombies)
        throw std::runtime_error{"the crowd stopped chasing"};
}

}  // namespace

Comparison time_crowds() {
    Comparison times;
    for (int round = 0; round < rounds; ++round) {
        time_crowd(1000, times.figure);
        time_crowd(100, times.floor);
    }
    return times;
}

}  // namespace quorvash
