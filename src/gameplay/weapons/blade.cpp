#include "gameplay/weapons/blade.hpp"

#include "gameplay/enemies/par_enemy.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/player/player.hpp"
#include "shell/sound/sounds.hpp"
#include "world/crate.hpp"

namespace quorvash {
namespace {

constexpr float reach = 42;
constexpr float held_aside = -13;
constexpr float height = 17;
constexpr double damage = 2.4;
constexpr int quiet_cuts = 3;

}  // namespace

void Blade::on_create() {
    set_sprite(Image::spr_blade);
    sounds().play_unless_playing(Sound::snd_saw, {.loop = true});
    follow_holder();
}

void Blade::on_destroy() {
    if (!scene().any<Blade>()) sounds().stop(Sound::snd_saw);
}

void Blade::end_step() {
    follow_holder();
    if (!paused()) spin = random().heading();
}

/// It is drawn in front of the gun as the gun is drawn, which may be turned further than it was in the step.
void Blade::draw(Canvas& canvas) const {
    draw_soft(canvas, in_front_of_holder(holder.drawn_aim()),
              {.height = height, .angle = spin, .colour = canvas.view() == holder.index() ? white : get_shade()});
}

void Blade::follow_holder() { move_to(in_front_of_holder(holder.direction_aim)); }

Vec2 Blade::in_front_of_holder(float aim) const { return holder.position() + along(aim + held_aside, reach); }

void Blade::hit_scenery() {
    for (Crate& crate : scene().touching<Crate>(*this)) crate.wear();
}

void Blade::hit(ParEnemy& enemy) {
    if (enemy.clear_line_to(holder)) {
        mark(enemy);
        if (quiet_cuts_left-- == 0 || state().level.one_shot) {
            sounds().play(Sound::snd_squish);
            quiet_cuts_left = quiet_cuts;
        }
    }
    // Whatever has made the enemy flinch in this frame lays it open to the blade.
    if (enemy.colour != red) return;
    enemy.hp -= damage;
    hud().charge_bar(Weapon::saw);
}

}  // namespace quorvash
