/*
 * Settles an enemy's death and what it does to the score and the wave. A subclass watches `hp` and
 * calls die() or burst(); doom() merely pushes `hp` far below zero, so that the same watch finds
 * it.
 */
#include "gameplay/enemies/par_enemy.hpp"

#include "gameplay/hazards/blobs.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/player/player.hpp"
#include "shell/saves/progress.hpp"
#include "shell/sound/sounds.hpp"

namespace quorvash {
namespace {

constexpr float slow = 2.7;
constexpr int slowed_frames = 2;
constexpr int blobs_in_a_burst = 15;
constexpr double doomed_hp = -99;

}  // namespace

void ParEnemy::touch(Player& victim) { victim.hurt(touch_damage); }

void ParEnemy::slow_down() { slowed.start(slowed_frames); }

bool ParEnemy::doom() {
    hp = doomed_hp;
    return !std::exchange(kill_recorded, true);
}

// Slowed, it keeps 1 / 3.7 of its pace, about 0.27.
float ParEnemy::pace() const { return slowed.running() ? 1 / (slow + 1) : 1; }

void ParEnemy::die() {
    destroy();
    // After doom() the caller has the kill to record, so it is skipped here, while the score rises
    // either way.
    if (!kill_recorded) record_kill(game(), 1);
    ++state().level.score;
    hud().trigger_wave_end();
}

void ParEnemy::burst() {
    for (int blob = 0; blob < blobs_in_a_burst; ++blob) scene().create<Blood>(position());
    if (!kill_recorded) sounds().play(Sound::snd_squish);
    die();
}

}  // namespace quorvash
