/*
 * Walks by keys along the map's headings, aims at the pointer and fires with the left button. The
 * aim is set before the shot, so that a shot goes where the pointer is in the same step. Walking
 * and firing make the mouse the input mode, while the weapon and turret keys leave the mode alone.
 */
#include "gameplay/controls/mouse_controls.hpp"

#include "gameplay/player/player.hpp"
#include "shell/input/input.hpp"

namespace quorvash {
namespace {

Vec2 walking_keys(const Input& input) {
    const bool up = input.key_held({Key::w, Key::up, Key::keypad_8});
    const bool down = input.key_held({Key::s, Key::down, Key::keypad_5, Key::keypad_2});
    const bool right = input.key_held({Key::d, Key::right, Key::keypad_6});
    const bool left = input.key_held({Key::a, Key::left, Key::keypad_4});
    // Up is -1 because y grows downwards. With opposite keys held, right beats left and up beats
    // down.
    return {right ? 1 : -left, up ? -1 : down};
}

void choose_weapon(Arsenal& arsenal, const Input& input) {
    constexpr Key digits[weapon_count]{Key::digit_1, Key::digit_2, Key::digit_3, Key::digit_4, Key::digit_5};
    // A held digit of an owned weapon returns at once, so the cycling keys are not read in that
    // step.
    for (const WeaponKind& kind : weapon_kinds) {
        if (arsenal.owns(kind.weapon) && input.key_held({digits[row_of(kind.weapon)]}))
            return arsenal.select(kind.weapon);
    }
    if (input.key_pressed({Key::q, Key::keypad_7, Key::b})) {
        arsenal.previous_weapon();
    } else if (input.key_pressed({Key::e, Key::keypad_9, Key::n})) {
        arsenal.next_weapon();
    }
}

}  // namespace

std::optional<float> mouse_aim(const Player& player) {
    const Devices& devices = player.state().devices;
    const bool mouse_in_use = devices.input_mode == InputMode::mouse || devices.input_mode == InputMode::keys;
    // In co-op the mouse aims in whatever mode while gp_1 is negative.
    if (!mouse_in_use && !(player.state().play.coop && devices.gp_1 < 0)) return std::nullopt;
    return heading_of(player.input().pointer_position() - player.scene().views.size / 2.f);
}

void mouse_controls(Player& player) {
    const Input& input = player.input();
    Devices& devices = player.state().devices;

    if (const auto aim = mouse_aim(player)) player.direction_aim = *aim;

    if (const Vec2 way = walking_keys(input); way != Vec2{}) {
        devices.input_mode = InputMode::mouse;
        player.walk(heading_of(way));
    }

    // A finger also arrives as the pointer's left button, so without the mode check a touch would
    // fire as a mouse click.
    if (devices.input_mode != InputMode::touch && input.pointer().left.active()) {
        devices.input_mode = InputMode::mouse;
        player.arsenal.player_shoot();
    }
}

void weapon_and_turret_keys(Player& player) {
    const Input& input = player.input();
    choose_weapon(player.arsenal, input);
    if (input.key_released({Key::c})) {
        player.place_turret(TurretKind::slowing);
    } else if (input.key_released({Key::x})) {
        player.place_turret(TurretKind::rifle);
    }
}

}  // namespace quorvash
