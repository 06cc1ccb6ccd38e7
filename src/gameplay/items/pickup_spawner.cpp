/*
 * Waits a random delay, counts down, then creates a power-up at its own position, unless the scene
 * already has one.
 */
#include "gameplay/items/pickup_spawner.hpp"

#include "gameplay/items/powerups.hpp"

namespace quorvash {
namespace {

constexpr int longest_wait = 30;
constexpr int countdown_frames = 240;
constexpr int countdown_frames_in_defence = 75;

}  // namespace

void PickupSpawner::on_create() {
    visible = false;
    restart();
}

void PickupSpawner::restart() { wait.start(random().delay(longest_wait)); }

void PickupSpawner::on_waited() {
    countdown.start(state().play.in_defence() ? countdown_frames_in_defence : countdown_frames);
}

void PickupSpawner::on_counted_down() {
    if (scene().any<ParPowerup>()) return;
    // In defence each of the three kinds has a chance of 1/3. Elsewhere the bomb has 1/5 and the
    // other two 2/5 each.
    if (random().chance(state().play.in_defence() ? 1.f / 3 : 1.f / 5)) {
        scene().create<PowerupBomb>(position());
    } else if (random().chance(0.5)) {
        scene().create<PowerupOneShotKills>(position());
    } else {
        scene().create<PowerupPenetration>(position());
    }
}

}  // namespace quorvash
