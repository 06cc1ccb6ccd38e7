/*
 * Draws the title's logo and stacks its buttons in one column, with the focus on Start by default.
 */
#include "menus/start/mnu_title_screen.hpp"

#include "content_names.hpp"
#include "engine/graphics/canvas.hpp"
#include "menus/btn_link.hpp"
#include "menus/grid.hpp"
#include "menus/start/language_buttons.hpp"
#include "shell/ui/btn_back.hpp"

namespace quorvash {

void MnuTitleScreen::draw(Canvas& canvas) const {
    // Keeps the proportions of 217 to 100: a width of 512 gives a height of about 236.
    constexpr Vec2 logo_size{512, 512 * 100 / 217.f};
    ParTitle::draw(canvas);
    // The logo's centre lies a third of the way down the scene.
    canvas.stretched(Image::spr_title_logo, Rect::around({middle(), scene().size.y / 3}, logo_size));
}

Layout title_layout() {
    constexpr Vec2 column{grid_middle, 0};
    Layout layout;
    layout.place<MnuTitleScreen>();
    layout.place<BtnLink>(column, Text{"Start", "Empezar"}, SceneId::save_files, 3).set_up = as_default;
    layout.place<BtnLanguage>(column);
    layout.place<BtnLink>(column, Text{"About & Credits", "Sobre y créditos"}, SceneId::about, 1);
    layout.place<BtnBack>(column);
    return layout;
}

}  // namespace quorvash
