#include "gameplay/items/supples.hpp"

#include "gameplay/hazards/blobs.hpp"
#include "shell/sound/sounds.hpp"
#include "world/invisible_wall.hpp"

namespace quorvash {
namespace {

constexpr double wear_per_hit = 0.13;
/// The guard keeps the players and their shots off. It is smaller than the crate, so that zombies can reach that.
constexpr float guard_scale = 1.25;

constexpr Sound smashes[]{Sound::snd_supplies_smash, Sound::snd_supplies_smash_2, Sound::snd_supplies_smash_3};

}  // namespace

void Supples::on_create() {
    depth = depths::overhead;
    set_sprite(Image::spr_supplies);
    scene().create<InvisibleWall>(position()).set_scale(guard_scale);
}

void Supples::begin_step() {
    if (paused()) return;
    Level& level = state().level;
    level.supplies_under_attack = false;
    if (damaged > 0) --damaged;
    if (above(hp, 0)) return;

    level.supplies_destroyed = true;
    level.player_died = level.mission_complete = false;
    scene().paused = true;
    sounds().announce(voice::gameover_1);
}

void Supples::collide() {
    for (ParHazard& hazard : scene().touching<ParHazard>(*this)) {
        take_hit();
        if (dynamic_cast<Blood*>(&hazard)) hazard.destroy();
    }
}

void Supples::take_hit() {
    hp -= wear_per_hit;
    // A long assault is heard at its start, and then about once for each tenth of the crate.
    const bool at_a_tenth = std::abs(std::remainder(hp, 10)) < 1.4 && hp_at_last_sound - hp > 3;
    if (damaged == 0 || at_a_tenth) {
        sounds().play(random().pick(smashes));
        hp_at_last_sound = hp;
    }
    damaged = 2;
    state().level.supplies_under_attack = true;
}

void Supples::draw(Canvas& canvas) const {
    const auto unlit = canvas.with({.lighting = false});
    const Colour shade = get_shade();
    canvas.sprite(sprite(), position(), {.frame = 1, .height = 6, .angle = direction, .colour = shade});
    canvas.sprite(sprite(), position(), {.height = 12, .angle = direction + 180, .colour = shade});
    canvas.sprite(sprite(), position(), {.height = 24, .angle = direction, .colour = shade});
    draw_label_and_bar(canvas, localised({"Defend", "Defende"}), hp, 35);
}

}  // namespace quorvash
