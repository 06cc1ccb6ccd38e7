/*
 * Carries out what each kind of skull does when a player takes it, and sets the spawners going
 * again when one is destroyed. Three kinds act on the enemies or the camera and add one to the
 * HUD's skull count. The gold one goes into the mission's record instead, and is drawn faded where
 * that record already has it.
 */
#include "gameplay/items/powerups.hpp"

#include "gameplay/camera/cam.hpp"
#include "gameplay/enemies/par_enemy.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/items/pickup_spawner.hpp"
#include "gameplay/player/player.hpp"
#include "shell/saves/progress.hpp"
#include "shell/sound/sounds.hpp"

namespace quorvash {
namespace {

constexpr int one_shot_frames = 375;
constexpr int penetration_frames = 750;

// In Defence both effects last 100 frames longer: 375 becomes 475, and 750 becomes 850.
int lasting(int frames, const Play& play) {
    constexpr int longer_in_defence = 100;
    return frames + (play.in_defence() ? longer_in_defence : 0);
}

}  // namespace

// Tied to destruction rather than to taking, so a skull that goes untaken restarts them too.
void ParPowerup::on_destroy() {
    for (PickupSpawner& spawner : scene().all<PickupSpawner>()) spawner.restart();
}

void PowerupBomb::on_taken(Player& taker) {
    // One save for all of them, not one each.
    int kills = 0;
    for (ParEnemy& enemy : scene().all<ParEnemy>()) kills += enemy.doom();
    record_kill(game(), kills);

    taker.announce_bomb();
    // Empty hands have no bar to fill.
    if (taker.arsenal.current() != Weapon::none) hud().fill_bar(taker.arsenal.current());
    ++hud().skulls;
}

void PowerupOneShotKills::on_taken(Player&) {
    cam().start_one_shot_kills(lasting(one_shot_frames, state().play));
    sounds().announce(voice::one_shot_kill);
    ++hud().skulls;
}

void PowerupPenetration::on_taken(Player&) {
    cam().start_penetration(lasting(penetration_frames, state().play));
    sounds().announce(voice::penetration);
    ++hud().skulls;
}

void GoldSkull::on_create() {
    ParPowerup::on_create();
    if (!state().mission_record().gold) return;
    opacity = 0.52;
    depth = depths::faded_items;
}

void GoldSkull::on_taken(Player&) {
    record_gold_skull(game());
    sounds().play(Sound::snd_gold_skull);
}

}  // namespace quorvash
