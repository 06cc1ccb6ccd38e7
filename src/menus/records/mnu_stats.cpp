/*
 * Shows the slot's progress as a table, with either the concept drawing or hints on what is left
 * to unlock beside or below it. Creation loads the records, settles the two flags and then formats
 * the rows once; drawing only places them. Heights are given in table lines, which may be
 * fractional, and line_y turns them into screen positions.
 */
#include "menus/records/mnu_stats.hpp"

#include <fmt/core.h>

#include "menus/completion.hpp"
#include "menus/text_styles.hpp"
#include "shell/saves/progress.hpp"
#include "shell/text/formatting.hpp"

namespace quorvash {
namespace {

constexpr Text str_jukebox_unlock{
    "Completing all 16 missions in Mission mode#will unlock a Jukebox option in the pause menu.",
    "Completar las 16 misiones en el modo Misión#desbloqueará una opción de Rocola en el menú de pausa."};
constexpr Text str_survival_unlock{
    "Completing all levels on all modes#will unlock a big bonus on the main menu!",
    "¡Completar todos los niveles en todos los modos#desbloqueará una gran bonificación en el menú principal!"};
constexpr Text str_art_unlock{
    "Completing all levels on all modes and#collecting all golden skulls#will unlock a concept art drawing here.",
    "Completar todos los niveles en todos#los modos y recolectar todas las calaveras doradas#"
    "desbloqueará un dibujo de arte conceptual aquí."};

constexpr float line_height = 20;
constexpr float table_half_width = 120;
/// The table makes room for the drawing.
constexpr float art_shift = 130;
// The float divisor matters: in integers 500 / 3 would be cut to 166.
constexpr Vec2 art_size{245, 500 / 3.f};

std::string percent(int value) { return fmt::format("{}%", value); }

int count_awards(const Records& records) {
    int count = 0;
    // Awards are numbered from 1 to award_count inclusive, and each one held adds 1 as a converted
    // bool.
    for (int award = 1; award <= award_count; ++award) count += records.has(Award{award});
    return count;
}

}  // namespace

void MnuStats::on_create() {
    ParTitle::on_create();
    menu_title = localised({"Stats", "Estadísticas"});
    // The order counts from here on: the flags are worked out from the loaded records, and
    // fill_table reads all_complete to decide on its rows.
    load_highscores(game());
    all_complete = all_levels_complete(state().records);
    // The drawing needs both every level and the award for all golden skulls.
    art_shown = all_complete && state().records.has(Award::all_gold);
    fill_table();
}

void MnuStats::draw(Canvas& canvas) const {
    ParTitle::draw(canvas);
    // With the drawing shown, the table's right edge lies at middle - 130 + 120, which is middle -
    // 10. The drawing starts at middle + 10, so a gap of 20 stays between them.
    const float centre = middle() - (art_shown ? art_shift : 0);
    for (const auto& [line, label, value] : rows) {
        canvas.text(localised(label) + ":", {centre - table_half_width, line_y(line)}, plain_heading);
        canvas.text(value, {centre + table_half_width, line_y(line)},
                    {.font = Font::fnt_header_2, .align = Align::right});
    }
    if (art_shown) {
        canvas.stretched(Image::spr_concept_art, Rect::at({middle() + 10, line_y(4)}, art_size));
    } else {
        draw_hints(canvas);
    }
}

void MnuStats::fill_table() {
    using enum GameMode;
    const Records& records = state().records;
    // Each mode's solo and co-op rows are one line apart, and the step of 1.5 to the next pair, as
    // from 2 to 3.5, sets the pairs off from each other.
    rows = {
        {1, {"Missions", "Misiones"}, percent(missions_percent(records, false))},
        {2, {"Missions Co-op", "Misiones cooperativa"}, percent(missions_percent(records, true))},
        {3.5, {"Onslaught", "Embate"}, percent(maps_percent(records, onslaught, false))},
        {4.5, {"Onslaught Co-op", "Embate cooperativo"}, percent(maps_percent(records, onslaught, true))},
        {6, {"Defense", "Defensa"}, percent(maps_percent(records, defence, false))},
        {7, {"Defense Co-op", "Defensa cooperativa"}, percent(maps_percent(records, defence, true))},
    };
    // Survival has no percentage, so its rows give the scores as they stand.
    if (all_complete) {
        rows.push_back({8.5, {"Survival", "Supervivencia"}, std::to_string(records.solo.survival_score)});
        rows.push_back({9.5, {"Survival Co-op", "Supervivencia co-op"}, std::to_string(records.coop.survival_score)});
    }
    // The totals start at 8.5, or at 11.5 when Survival has taken 8.5 and 9.5. The last row is
    // therefore at 10.5 or 13.5, and draw_hints relies on that.
    const float totals = all_complete ? 11.5 : 8.5;
    rows.push_back({totals, {"Awards", "Galardónes"}, fmt::format("{}/{}", count_awards(records), award_count)});
    rows.push_back({totals + 1, {"Zombies Killed", "Muertes de zombis"}, std::to_string(records.total_kills)});
    rows.push_back({totals + 2,
                    {"Total Gameplay Time", "Tiempo total de juego"},
                    format_time(records.total_time, TimeForm::hours)});
}

float MnuStats::line_y(float line) const { return overscan().y + below_title + line * line_height; }

void MnuStats::draw_hints(Canvas& canvas) const {
    // Hints are put in front of one another, so the jukebox comes first and the drawing last. The
    // more there are, the higher the block starts. The drawing's hint alone goes at 14.5, one line
    // under a table that ends at 13.5; with the jukebox hint the start is 11.5, one line under a
    // table that ends at 10.5, and the text is made smaller.
    std::string hints = localised(str_art_unlock);
    float line = 14.5;
    TextStyle style = centred_text;
    if (!all_complete) {
        hints = localised(str_survival_unlock) + "##" + hints;
        line = 12.25;
    }
    if (state().records.count_missions() < mission_count) {
        hints = localised(str_jukebox_unlock) + "##" + hints;
        line = 11.5;
        style.scale = 0.425;
    }
    canvas.text(hints, {middle(), line_y(line)}, style);
}

}  // namespace quorvash
