/*
 * Builds and runs the screens for choosing a mission or a map, which share one title object and
 * differ in wording, level grid and row of checks. Missions get difficulties below the grid and
 * maps get weathers. In co-op the screen also watches the claimed pads and returns to controller
 * setup when one is lost.
 */
#include "menus/levels/mnu_level_select.hpp"

#include "menus/grid.hpp"
#include "menus/levels/btn_map.hpp"
#include "menus/levels/check_buttons.hpp"
#include "menus/text_styles.hpp"
#include "shell/game.hpp"
#include "shell/text/shared_texts.hpp"
#include "shell/ui/btn_back.hpp"

namespace quorvash {
namespace {

constexpr MnuLevelSelect::Wording mission_wording{{"Mission Select", "Selección de misiónes"},
                                                  {"Select a mission to begin.", "Selecciona una misión para empezar."},
                                                  {"Difficulty", "Dificultad"}};
constexpr MnuLevelSelect::Wording map_wording{{"Map Select", "Selección de mapas"},
                                              {"Select a map to begin.", "Selecciona un mapa para empezar."},
                                              {"Weather Type", "Tipo de tiempo"}};

// Indexed by the value of game_mode, so the order must match GameMode; at() throws for a mode
// without a line.
constexpr std::array mode_lines{voice::missions, voice::onslaught, voice::defence};

// The column doubles as the Difficulty value, so these names must stay in the order of that enum.
constexpr Text difficulty_names[difficulty_count]{{"Easy Street", "Calle facil"},
                                                  {"Average Joe", "José promedio"},
                                                  {"Hard Life", "Vida dura"},
                                                  {"The Grinder", "El molinillo"}};

constexpr std::pair<Text, std::optional<Weather>> weather_choices[]{{{"Random", "Aleatorio"}, std::nullopt},
                                                                    {{"Midday", "Mediodía"}, Weather::midday},
                                                                    {{"Night", "Noche"}, Weather::night},
                                                                    {{"Foggy", "Niebla"}, Weather::fog}};

constexpr float objective_y = 90;
constexpr float prompt_y = 120;
constexpr float checks_heading_y = 340;
constexpr int columns = 4;

// Four rows of levels stand over a row of checks.
constexpr float first_level_row = 170;
// The rows fall at y 170, 214, 258 and 302, which leaves room for the checks' heading at 340.
constexpr float level_spacing = 44;
constexpr float checks_y = 384;

constexpr float column_spacing = 132;
/// Puts the second column under the screen's middle, where the focus looks next when all above it are locked.
constexpr float nudge = 3;

// The columns land 195 and 63 units left of the grid's middle, and 69 and 201 right of it.
Vec2 cell(int column, float y) { return {column_x(column, columns, column_spacing) + nudge, y}; }

void place_level(Layout& layout, int level, int column, int row) {
    Placement& button = layout.place<BtnMap>(cell(column, first_level_row + row * level_spacing), level);
    // Level 1 can take the first focus because BtnMap never locks it: its group needs no completed
    // missions.
    if (level == 1) button.set_up = as_default;
}

}  // namespace

void MnuLevelSelect::on_create() {
    ParTitle::on_create();
    menu_title = localised(wording.title);
    sounds().announce(mode_lines.at(static_cast<int>(state().play.game_mode)));
    state().level.score = 0;
}

void MnuLevelSelect::step() {
    // A game for one player has no claims to watch.
    if (!state().play.coop) return;
    const Devices& devices = state().devices;
    // Player 1 may be on the keyboard, which is not a pad slot and cannot be unplugged.
    const bool first_lost = devices.gp_1 >= 0 && !input().pad_connected(devices.gp_1);
    // Player 2 can only have claimed a pad, so that one is checked without a test for the
    // keyboard.
    if (first_lost || !input().pad_connected(devices.gp_2)) go_to(SceneId::mp_setup_scene);
}

void MnuLevelSelect::draw(Canvas& canvas) const {
    ParTitle::draw(canvas);
    canvas.text(localised(get_objective_string(state().play)), {middle(), objective_y},
                {.font = Font::fnt_text, .align = Align::centre, .anchor = Anchor::middle});
    canvas.text(localised(wording.prompt), {middle(), prompt_y}, centred_heading);
    canvas.text(localised(wording.checks_heading), {middle(), checks_heading_y}, centred_heading);
}

Layout mission_select_layout() {
    Layout layout;
    layout.place<MnuLevelSelect>({}, mission_wording);
    // Each half of the screen holds the eight maps in rows of two: first variants left, second variants right.
    for (int index = 0; index < mission_count; ++index) {
        const int half = index / map_count;
        // For index 10, which is mission 11, half is 1, the column is 2 * 1 + 0 = 2 and the row is
        // 10 % 8 / 2 = 1.
        place_level(layout, index + 1, 2 * half + index % 2, index % map_count / 2);
    }
    for (int column = 0; column < difficulty_count; ++column) {
        layout.place<BtnDifficulty>(cell(column, checks_y), difficulty_names[column], Difficulty{column});
    }
    // Shares the nudge of the cells, so that Back keeps its place relative to the columns above.
    layout.place<BtnBack>({grid_middle + nudge, 0});
    return layout;
}

Layout level_select_layout() {
    Layout layout;
    layout.place<MnuLevelSelect>({}, map_wording);
    // Eight maps fill two rows of four. Starting at row 1 puts them in the middle two of the four
    // rows: index 5 goes to column 1, row 2, at y 258.
    for (int index = 0; index < map_count; ++index)
        place_level(layout, index + 1, index % columns, 1 + index / columns);
    for (int column = 0; const auto& [label, weather] : weather_choices) {
        // The missing weather of "Random" is passed on as it is, and BtnWeather ticks itself while
        // nothing is selected.
        layout.place<BtnWeather>(cell(column++, checks_y), label, weather);
    }
    layout.place<BtnBack>({grid_middle + nudge, 0});
    return layout;
}

}  // namespace quorvash
