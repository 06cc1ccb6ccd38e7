/*
 * Runs one bot for each player through a level and keeps count of the harm done. In a frame the
 * bots decide first, then the game runs, and then health and enemies are compared with what they
 * were. A long spell without change among the enemies makes the bots impatient.
 */
#include "autoplay/bot/autopilot.hpp"

#include "gameplay/items/supples.hpp"

namespace quorvash {

namespace {

/// Longer than the break between two waves.
constexpr int patience_frames = 450;

}  // namespace

Autopilot::Autopilot(Driver& driver, Aid aid) : driver{driver}, aid{aid}, ground{*driver.scene().first<Player>()} {
    for (const Player& player : driver.scene().all<Player>()) bots.emplace_back(driver, player, ground);
}

Autopilot::~Autopilot() {
    for (Bot& bot : bots) bot.let_go();
}

void Autopilot::play_frame() {
    play_frame([this] { driver.run(); });
}

void Autopilot::play_frame(const std::function<void()>& run_game) {
    if (aid == Aid::topped_up) top_up();
    ground.forget_broken_crates();
    for (Bot& bot : bots) bot.think(frames_idle > patience_frames);

    const auto& health = driver.state().level.health;
    // This has to be a copy. Only falls are added up, so going from 80 to 70 counts 10 and healing
    // takes nothing off.
    const auto before = health;
    run_game();
    for (std::size_t each = 0; each < health.size(); ++each) health_lost += std::max(0.0, before[each] - health[each]);

    double hp = 0;
    for (const ParEnemy& enemy : driver.scene().all<ParEnemy>()) hp += enemy.hp;
    // The sum also changes when an enemy comes or goes, which ends the idle spell too.
    frames_idle = std::exchange(enemy_hp, hp) == hp ? frames_idle + 1 : 0;
}

void Autopilot::top_up() {
    driver.state().level.health.fill(Level::full_health);
    for (Supples& supplies : driver.scene().all<Supples>()) supplies.hp = Supples::full_hp;
}

}  // namespace quorvash
