/*
 * Gathers one update's menu input from pads and keyboard into the shared gp_nav flags.
 * MenuNavigator::update clears the flags, lets read_pad add those of each pad, decides whether the
 * sticks may move the focus again, and then adds the keys. Last, focus_default_button may drop
 * most of the result, so it has to run after both readers.
 */
#include "shell/input/menu_navigator.hpp"

#include "shell/game.hpp"
#include "shell/ui/par_button.hpp"

namespace quorvash {
namespace {

// A stick moves the focus once per push. With y at 0.2, 0.5, 0.4, 0.5, 0.1 and 0.5 in successive
// updates, only the first and last 0.5 count, because 0.4 is still too far out to rearm.
constexpr float stick_centred = 0.3;
constexpr float stick_pushed = 0.45;

void read_keys(Game& game) {
    const Input& input = game.input;
    Navigation& nav = game.state.menu.gp_nav;
    const auto raise_if = [&](bool seen, bool& flag) {
        if (!seen) return false;
        game.state.devices.input_mode = InputMode::keys;
        return flag = true;
    };

    if (!raise_if(input.key_pressed({Key::down, Key::s, Key::keypad_2, Key::keypad_5}), nav.down)) {
        raise_if(input.key_pressed({Key::up, Key::w, Key::keypad_8}), nav.up);
    }
    if (!raise_if(input.key_pressed({Key::left, Key::a, Key::keypad_4}), nav.left)) {
        raise_if(input.key_pressed({Key::right, Key::d, Key::keypad_6}), nav.right);
    }

    const Keys confirm{Key::enter, Key::space, Key::z, Key::x};
    const ButtonState keypad_enter = input.android_key(AndroidKey::keypad_enter);
    raise_if(input.key_released(confirm) || keypad_enter.released, nav.press);
    nav.pressed_down |= input.key_held(confirm) || keypad_enter.held;
}

/// With no focus to move, the first input only shows where the focus is.
void focus_default_button(Game& game) {
    ParButton* default_button = nullptr;
    for (ParButton& button : game.scene().all<ParButton>()) {
        if (button.btn_state != ButtonLook::idle) return;
        if (button.is_default && !default_button) default_button = &button;
    }
    if (default_button) default_button->select_by_default();
    Navigation& nav = game.state.menu.gp_nav;
    // Back needs no focus, so it alone survives, even when the scene has no default button.
    nav = {.back = nav.back};
}

}  // namespace

void MenuNavigator::update(Game& game) {
    game.state.menu.gp_nav = {};
    bool all_centred = true;
    for (const int slot : game.input.pad_slots()) {
        const Vec2 stick = game.input.left_stick(slot);
        all_centred &= std::max(std::abs(stick.x), std::abs(stick.y)) <= stick_centred;
        read_pad(game, slot);
    }
    // Comes after the pads have been read, so a stick let go now can move the focus from the next
    // update on. One stick held on any pad keeps them all from rearming; with no pads they are
    // armed at once.
    sticks_armed |= all_centred;

    read_keys(game);
    if (game.state.devices.keys_or_pad()) focus_default_button(game);
}

void MenuNavigator::read_pad(Game& game, int slot) {
    using enum PadControl;
    const Input& input = game.input;
    Navigation& nav = game.state.menu.gp_nav;
    const auto raise = [&](bool& flag) {
        flag = true;
        game.state.devices.note_pad_used(slot);
    };
    const auto move_if = [&](float push, PadControl arrow, bool& flag) {
        if (!(sticks_armed && push > stick_pushed) && !input.pad_button_pressed(slot, {arrow})) return false;
        raise(flag);
        // Also keeps a diagonal stick push from giving two moves: down and up are tried first and
        // leave nothing for left and right.
        sticks_armed = false;
        return true;
    };

    const Vec2 stick = input.left_stick(slot);
    if (!move_if(stick.y, dpad_down, nav.down)) move_if(-stick.y, dpad_up, nav.up);
    if (!move_if(-stick.x, dpad_left, nav.left)) move_if(stick.x, dpad_right, nav.right);

    // In a level, Start belongs to the pause overlay.
    const PadControls confirm{face1, game.state.menu.is_menu ? start : face1};
    if (input.pad_button_released(slot, confirm)) raise(nav.press);
    nav.pressed_down |= input.pad_button_held(slot, confirm);
    if (game.scene().id() != SceneId::title && input.pad_button_released(slot, {face2, select})) raise(nav.back);
}

}  // namespace quorvash
