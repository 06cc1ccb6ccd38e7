/*
 * Holds what the turrets share: setting up, drawing, being picked up and looking for a clear line
 * to an enemy. On contact with a player, the turret is either picked up or reported to the HUD
 * under that player's index.
 */
#include "gameplay/turrets/par_turret.hpp"

#include "gameplay/enemies/par_enemy.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/player/player.hpp"
#include "shell/input/input.hpp"
#include "shell/sound/sounds.hpp"
#include "world/door.hpp"

namespace quorvash {

void ParTurret::on_create() {
    depth = depths::items;
    set_sprite(Image::spr_turret_legs);
    sounds().announce(voice::turret_placed);
}

void ParTurret::collide() {
    for (const Player& toucher : scene().touching<Player>(*this)) {
        // Picking up destroys the turret, so the loop ends here and later touchers are passed
        // over.
        if (asked_for_by(toucher)) return pick_up();
        hud().turret_underfoot[toucher.index()] = this;
    }
}

void ParTurret::draw(Canvas& canvas) const {
    const int picture = static_cast<int>(kind);
    // The legs keep a fixed angle, while the gun, one unit higher, turns with direction.
    draw_flat(canvas, {.frame = picture, .height = 17, .angle = 45, .colour = get_shade()});
    draw_flat(canvas, Image::spr_turret_ak, position(),
              {.frame = picture, .height = 18, .angle = direction, .colour = get_shade()});
}

void ParTurret::pick_up() {
    sounds().play(Sound::snd_pickup);
    destroy();
}

bool ParTurret::sees(const ParEnemy& enemy) const {
    // A shut door on the line blocks the view, an open one does not.
    return clear_line_to(enemy, Against::bounds) &&
           std::ranges::none_of(scene().on_line<Door>(position(), enemy.position()), &Door::shut);
}

// Besides answering, this switches the input mode to the device that asked. Keys work for player 1
// only and are read before the pads.
bool ParTurret::asked_for_by(const Player& toucher) const {
    Devices& devices = state().devices;
    if (toucher.index() == 0 && input().key_pressed({Key::v, Key::f, Key::keypad_3})) {
        devices.input_mode = InputMode::keys;
        return true;
    }
    const bool by_pad = std::ranges::any_of(
        toucher.pads(), [&](int slot) { return input().pad_button_pressed(slot, {PadControl::face1}); });
    if (by_pad) devices.input_mode = InputMode::gamepad;
    return by_pad;
}

}  // namespace quorvash
