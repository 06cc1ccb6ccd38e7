/*
 * Runs a health pack from its placing to its end. A touch hides it and starts the healing, and the
 * object lives on until step has filled everyone's health. The level's count rises only for packs
 * that are allowed to stay, and falls once when one is taken.
 */
#include "gameplay/items/health_pack.hpp"

#include "gameplay/player/player.hpp"
#include "shell/sound/sounds.hpp"

namespace quorvash {
namespace {

constexpr double healed_per_frame = 1.5;
constexpr double as_good_as_full = 99.5;

}  // namespace

void HealthPack::on_create() {
    if (!allowed()) return destroy();
    depth = depths::items;
    set_sprite(Image::spr_health_pack);
    ++state().level.health_packs;
}

/// Every placed pack exists before the first is created, so where only one may stay it is the last.
bool HealthPack::allowed() const {
    const Play& play = state().play;
    // That mission starts the players nearly dead.
    const bool needed = scene().id() == SceneId::mission_jungle;
    if (play.coop && !needed) return false;
    if (!play.in_missions() || play.difficulty < Difficulty::hard_life) return true;
    // At hard_life a single pack is left; above it, one stays only in the mission that needs it.
    return scene().count<HealthPack>() == 1 && (play.difficulty == Difficulty::hard_life || needed);
}

void HealthPack::step() {
    if (!healing) return;
    auto& health = state().level.health;
    for (double& each : health) {
        if (each < Level::full_health) each += healed_per_frame;
    }
    // Without damage, a health of 20 is at exactly 99.5 after 53 frames, so the 54th ends the
    // healing.
    if (std::ranges::min(health) <= as_good_as_full) return;
    health.fill(Level::full_health);
    destroy();
}

void HealthPack::collide() {
    if (healing || std::ranges::min(state().level.health) >= Level::full_health) return;
    Player* taker = scene().touching<Player>(*this).first();
    if (!taker) return;
    healing = true;
    --state().level.health_packs;
    sounds().dialog_stop();
    sounds().play(Sound::snd_health_pack);
    taker->announce_health_pack();
}

void HealthPack::draw(Canvas& canvas) const {
    if (!healing) draw_flat(canvas, {.height = 6.5, .scale = scale(), .angle = angle()});
}

}  // namespace quorvash
