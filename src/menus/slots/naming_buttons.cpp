/*
 * Gives the naming keys and the Finish button their behaviour. Both act on the scene's first
 * MnuSaveName, so the scene must hold one.
 */
#include "menus/slots/naming_buttons.hpp"

#include <utility>

#include "content_names.hpp"
#include "engine/core/utf8.hpp"
#include "menus/slots/mnu_save_name.hpp"
#include "shell/ui/btn_back.hpp"

namespace quorvash {

void BtnLetter::on_create() {
    ParButton::on_create();
    set_sprite(Image::spr_key);
    switch (my_letter) {
        case U' ': my_text = "Space"; break;
        case backspace: my_text = "Back"; break;
        default: my_text = encode_utf8({&my_letter, 1});
    }
}

void BtnLetter::step() {
    Navigation& nav = state().menu.gp_nav;
    // The exchange clears the press as it reads it, so that ParButton::step below does not act on
    // it again after the focus has moved. Being tested last, it leaves the press alone when the
    // key is idle or has no exit that way.
    if (btn_state != ButtonLook::idle &&
        ((exits.up && std::exchange(nav.up, false)) || (exits.down && std::exchange(nav.down, false)))) {
        way_out().take_focus();
    }
    ParButton::step();
}

void BtnLetter::activate() {
    MnuSaveName& screen = *scene().first<MnuSaveName>();
    if (my_letter == backspace) {
        screen.erase();
    } else {
        screen.type(my_letter);
    }
}

ParButton& BtnLetter::way_out() const {
    if (exits.to_finish) return *scene().first<BtnSaveName>();
    return *scene().first<BtnBack>();
}

void BtnSaveName::on_create() {
    ParButton::on_create();
    my_text = localised({"Finish", "Acabar"});
    yshift = 0;
}

void BtnSaveName::activate() { scene().first<MnuSaveName>()->finish(); }

}  // namespace quorvash
