/*
 * Draws the awards as a fixed list, one row each with an icon, a title and the condition for
 * earning it. The texts come from a table in award order, and the slot's records are asked on each
 * draw whether the award is held, so nothing is cached in the screen.
 */
#include "menus/records/mnu_awards.hpp"

#include "menus/text_styles.hpp"

namespace quorvash {
namespace {

struct AwardTexts {
    Text title;
    Text condition;
};

// The position in this table is the award's identity: entry 0 belongs to Award{1}, entry 1 to
// Award{2}. Moving an entry would attach its text to another award's record. An entry beyond
// award_count does not compile, but one too few leaves a row with blank texts.
constexpr AwardTexts award_texts[award_count]{
    {{"The Gang's All Here", "La pandilla está toda aquí"},
     {"Unlock and use all 4 turrets in one game.", "Desbloquea y usa todas 4 torretas en un juego."}},
    {{"Aim High", "Apuntar alto"}, {"Kill 2000 zombies in single player.", "Mata 2000 zombis en modo solo."}},
    {{"Zomboi", "Zombiño"}, {"Kill 10000 zombies in single player.", "Mata 10000 zombis en modo solo."}},
    {{"Buddy System", "Sistema de amigos"}, {"Play 50 co-op games.", "Juega 50 juegos cooperativos."}},
    {{"Skull Cracker", "Grietador de cráneo"},
     {"Collect 20 skulls in one Onslaught or Defense game.", "Recoge 20 calaveras en un juego de Embate o Defensa."}},
    {{"F.U.N.", "F.U.N."}, {"Play 100 co-op games.", "Juega 100 juegos cooperativos."}},
    {{"Rent Money", "Dinero por alquilar"},
     {"Find all golden skulls in Mission mode.", "Encuentra todas las calaveras dorada en los misións."}},
    {{"Mr. Beefy", "Sr. Carne de res"},
     {"Take zero damage on all missions.", "No sufras ningún daño en todas las misiones."}},
    {{"Pacifist", "Pacifista"},
     {"Don't kill any zombies in Onslaught mode for one minute.",
      "No matas a ningún zombis en un juego de Embate durante un minuto."}},
};

constexpr Vec2 list_offset{-200, 60};
constexpr float row_spacing = 40;

}  // namespace

void MnuAwards::on_create() {
    ParTitle::on_create();
    menu_title = localised({"Awards", "Galardónes"});
}

void MnuAwards::draw(Canvas& canvas) const {
    ParTitle::draw(canvas);
    for (int row = 0; row < award_count; ++row) {
        // Row 2 has its corner 200 left of the middle, at height 2 * 40 + 60 = 140.
        const Vec2 corner = Vec2{middle(), row * row_spacing} + list_offset;
        // Awards count from 1 and rows from 0, hence the shift.
        const bool earned = state().records.has(Award{row + 1});
        canvas.sprite(Image::spr_aw_award, corner + Vec2{0, 1}, {.scale = 0.5, .colour = earned ? white : black});
        canvas.text(localised(award_texts[row].title), corner + Vec2{35, 0}, plain_heading);
        // The condition sits 18 below the title, which keeps both within the row's 40.
        canvas.text(localised(award_texts[row].condition), corner + Vec2{35, 18}, plain_text);
    }
}

}  // namespace quorvash
