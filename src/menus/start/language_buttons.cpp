/*
 * Changes the language from two places: the first-start buttons, which go on to the intro, and the
 * title's switch, which restarts the title.
 */
#include "menus/start/language_buttons.hpp"

#include "engine/graphics/canvas.hpp"
#include "shell/game.hpp"

namespace quorvash {
namespace {

constexpr Text language_name{"English", "Español"};

void choose_language(Game& game, Language language) {
    game.set_language(language);
    // The enumerator's number is what gets stored, so reordering Language would change the meaning
    // of settings already written.
    game.saves.write_setting(save_key::language, static_cast<int>(language));
}

}  // namespace

// The label is in the button's own language, not in the current one.
BtnFirstLanguage::BtnFirstLanguage(Language language) : language{language} { my_text = language_name.in(language); }

void BtnFirstLanguage::activate() {
    choose_language(game(), language);
    go_to(SceneId::intro_scene);
}

void BtnLanguage::on_create() {
    ParButton::on_create();
    my_text = localised({"Language/Idioma", "Idioma/Language"});
    my_room = SceneId::title;
    yshift = 2 * row_height;
}

void BtnLanguage::activate() {
    // Set before the restart, so that the new scene's texts are localised in it.
    choose_language(game(), state().is_spanish() ? Language::english : Language::spanish);

    // The title starts over in the new language, and counts as come back to, so that the focus stays here.
    state().menu.prev_room = SceneId::title;
    state().menu.went_back = true;
    game().restart_scene();
}

void BtnLanguage::draw_face(Canvas& canvas) const {
    draw_label(canvas, my_text, {0, -8});
    draw_label(canvas, localised(language_name), {0, 8});
}

}  // namespace quorvash
