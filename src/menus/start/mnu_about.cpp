/*
 * Draws the credits as blocks of a heading and its lines, placed from a table, with the version
 * below them.
 */
#include "menus/start/mnu_about.hpp"

#include "engine/platform/host.hpp"
#include "menus/text_styles.hpp"

namespace quorvash {
namespace {

constexpr const char* version = "1.0.0";

// `top` is measured from the start of the credits and not from the block before, so a block that
// grows needs the later ones moved by hand. The block at 100 has its heading at 54 + 100 = 154
// below the margin and its lines at 174.
struct Credit {
    float top;
    Text heading;
    Text lines;
};

constexpr Credit credits[]{
    {0,
     {"Game Developer", "Desarrollador de juego"},
     {"Quorvash Games#Code, art, levels and sound#2026, the Quorvash Tembrile contributors",
      "Quorvash Games#Código, arte, niveles y sonido#2026, los colaboradores de Quorvash Tembrile"}},
    {100,
     {"Music", "Música"},
     {"Composed by the contributors, played on FluidR3 instruments#Voices synthesized with Flite and eSpeak NG",
      "Compuesta por los colaboradores, tocada con instrumentos FluidR3#Voces sintetizadas con Flite y eSpeak NG"}},
    {180,
     {"Additional Testing", "Probadores adicionales"},
     {"The contributors and their automated tests", "Los colaboradores y sus pruebas automáticas"}},
};

constexpr float credits_top = 54;
constexpr float heading_height = 20;
constexpr float version_top = 240;

}  // namespace

void MnuAbout::on_create() {
    ParTitle::on_create();
    menu_title = localised({"About and Credits", "Sobre y créditos"});
}

void MnuAbout::draw(Canvas& canvas) const {
    ParTitle::draw(canvas);
    const Vec2 top{middle(), overscan().y + credits_top};
    for (const Credit& credit : credits) {
        canvas.text(localised(credit.heading), top + Vec2{0, credit.top}, centred_heading);
        canvas.text(localised(credit.lines), top + Vec2{0, credit.top + heading_height}, centred_text);
    }
    // Reads "Version: 1.0.0" in English, with " 64-BIT" added on macOS only.
    canvas.text(localised({"Version: ", "Versión: "}) + version + (host().is_macos() ? " 64-BIT" : ""),
                top + Vec2{0, version_top}, centred_heading);
}

}  // namespace quorvash
