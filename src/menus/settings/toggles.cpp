/*
 * On-off settings that share one path: flip the flag in the shared options, then write it to the
 * save under its key. Labels are built from the same flags, so they show the new state without
 * being told of it.
 */
#include "menus/settings/toggles.hpp"

#include "shell/game.hpp"
#include "shell/saves/progress.hpp"

namespace quorvash {
namespace {

// Takes the option by reference and changes it in place. The value written is the new one: an
// option that was on is saved as false.
void toggle(bool& option, SaveStore& saves, const SaveKey& key) {
    option = !option;
    saves.write_option(key, option);
}

Text on_or_off(bool on) { return on ? Text{"On", "Prendido"} : Text{"Off", "Apagado"}; }

}  // namespace

void BtnOpControls::activate() { toggle(state().options.floating_joys, saves(), save_key::floating_joys); }

std::string BtnOpControls::label() const {
    const Text style = state().options.floating_joys ? Text{"Floating", "Flotante"} : Text{"Fixed", "Fija"};
    return localised({"Touch Joysticks#", "Joysticks táctiles#"}) + localised(style);
}

void BtnOpInvertCamera::activate() { toggle(state().options.turning.invert, saves(), save_key::invert); }

std::string BtnOpInvertCamera::label() const {
    return localised({"Invert Camera Turn#", "Invertir vuelta#"}) +
           localised(on_or_off(state().options.turning.invert));
}

void BtnOpFullscreen::activate() {
    toggle(state().options.window_fullscreen, saves(), save_key::fullscreen);
    // Comes after the toggle, so that the options already hold the new choice when it is applied.
    apply_fullscreen(game());
}

std::string BtnOpFullscreen::label() const {
    return localised({"Fullscreen#", "Pantalla llena#"}) + localised(on_or_off(state().options.window_fullscreen));
}

}  // namespace quorvash
