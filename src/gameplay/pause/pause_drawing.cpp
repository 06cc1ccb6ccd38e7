/*
 * Paints the overlay from the state of the level and of the menu, and changes neither. Once the
 * level is over it shows only a fade and a banner. Otherwise it draws the title, then the controls
 * page, the help page or the mission panel, and last the enabled buttons. One painter, made anew
 * for each call, holds the canvas and the screen measures that these parts share.
 */
#include "gameplay/pause/pause_drawing.hpp"

#include "gameplay/pause/pause_overlay.hpp"
#include "gameplay/results/record_texts.hpp"
#include "shell/text/formatting.hpp"
#include "shell/text/shared_texts.hpp"
#include "shell/ui/drawing.hpp"

namespace quorvash {
namespace {

constexpr Text str_help{
    "1.) Filling the turret bars for all five weapons will unlock an additional turret.#"
    "2.) In the Onslaught and Defence modes collect power up skulls for a big advantage!#"
    "3.) The annihilation skull will also completely fill a turret bar.#"
    "4.) In singleplayer use your radar to find powerup skulls.",
    "1.) Llenar las barras de la torreta para las cinco armas desbloqueará una torreta adicional.#"
    "2.) En los modos Embate y Defensa, ¡reúne calaveras para obtener una gran ventaja!#"
    "3.) La calavera de aniquilamiento también llenará completamente una barra de torreta.#"
    "4.) En un solo jugador, usa tu radar para encontrar calaveras potenciadoras."};

constexpr Colour lost_colour{223, 0, 0};
constexpr double veil_opacity = 0.6;
constexpr float panel_row_height = 25;
/// The title gives way by this much for each of the things that lengthen what is below it.
constexpr float title_rise = 20;
constexpr float disconnection_below_title = 45;

constexpr float help_top = 220;
constexpr float controls_top = 240;
constexpr float heading_height = 20;
constexpr float column_offset = 160;

// Missions and Defence are tested first, so survival_mode counts only in what is left, where it
// tells Survival from Onslaught.
Text mode_name(const Play& play) {
    if (play.in_missions()) return {"Mission", "Mision"};
    if (play.in_defence()) return {"Defense", "Defensa"};
    return play.survival_mode ? Text{"Survival", "Supervivencia"} : Text{"Onslaught", "Embate"};
}

// Expects a level that is over: if it is neither complete nor ended by a death, the supplies are
// taken to be the cause.
Text banner_text(const State& state) {
    if (state.level.mission_complete) {
        return state.play.in_missions() ? Text{"Mission Complete!", "¡La Misión está Completa!"}
                                        : Text{"Objective Complete!", "¡El Objetivo está Completo!"};
    }
    if (state.level.player_died) return {"You're Dead!", "¡Estás Muerto!"};
    return {"Your Supplies are Destroyed!", "¡Tus Suministros están Destruidos!"};
}

class OverlayPainter {
public:
    OverlayPainter(Canvas& canvas, const PauseOverlay& overlay) : canvas{canvas}, overlay{overlay} {}

    void darken(double opacity) { canvas.rectangle(Rect::at({}, screen), black.faded(opacity)); }

    void banner() {
        draw_text_outlined(canvas, overlay.localised(banner_text(state)), screen / 2.f,
                           {.font = Font::fnt_header,
                            .colour = state.level.mission_complete ? green : lost_colour,
                            .align = Align::centre,
                            .anchor = Anchor::middle});
    }

    void title() {
        float y = screen.y / 4;
        if (overlay.has_mission_panel()) {
            // Each of the two counts as 0 or 1, and a disconnection message adds a step only if
            // one of them is there. With both and a message the title rises by 3 * 20 = 60; with a
            // message alone it stays where it is.
            const int crowding = state.mission_record().not_hit + overlay.has_jukebox();
            y -= title_rise * (crowding + (crowding > 0 && !overlay.disconnection().empty()));
        }
        canvas.sprite(Image::spr_pause_title_background, {middle, y}, {.scale = 0.5f});
        if (overlay.briefing()) {
            level_title(y);
        } else {
            canvas.text(overlay.localised({"Paused", "Pausa"}), {middle, y},
                        {.font = Font::fnt_header, .align = Align::centre, .anchor = Anchor::middle});
        }
        centred_line(overlay.disconnection(), y + disconnection_below_title);
    }

    /// Drawn from the bottom up.
    void mission_panel() {
        const MissionRecord& record = state.mission_record();
        const Difficulty difficulty = state.play.difficulty;
        const int challenge = time_challenge(state.play.map, state.play.coop);

        // The lowest row stands 5 units above the bottom overscan margin.
        float y = screen.y - overlay.overscan().y - 5;
        // Each call draws one line and then moves y up by 25, so the order of the calls below is
        // the reverse of what is read on the screen.
        const auto row = [&](const std::string& text, std::optional<Badge> badge = {}, bool earned = false) {
            centred_line(text, y);
            // Text is reckoned at half its measured width: a measure of 200 puts the left edge 50
            // from the middle. The help page and the level title reckon in the same way.
            const float left = middle - overlay.text_width(Font::fnt_text, text) / 4;
            if (badge) draw_badge(canvas, *badge, earned, {left - badge_gap, y - 1});
            y -= panel_row_height;
        };
        row(overlay.localised(gold_text(record.gold)), Badge::golden_skull, record.gold);
        row(difficulty_line(state), badge_for(difficulty), record.complete_on(difficulty));
        // This row makes the panel longer, which is why title() and PauseOverlay::open() also look
        // at not_hit to make room.
        if (record.not_hit) {
            row(overlay.localised({"Zero Damage Award Already Recieved", "Premio de Cero Daño Ya Recibido"}),
                Badge::zero_damage, true);
        }
        // The badge goes by the saved record, not by the time of the run in progress, which has
        // the top row to itself.
        row(overlay.localised({"Mission Time Challenge: ", "Desafío de Tiempo de Misión: "}) + format_time(challenge),
            Badge::time_challenge, record.within(challenge));
        row(overlay.localised({"Your Best Mission Time: ", "Tu Mejor Tiempo de Misión: "}) +
            format_time(record.best_time));
        row(overlay.localised({"Mission Time: ", "Tiempo de Misión: "}) + format_time(state.level.level_time));
    }

    void controls_page() {
        const InputMode mode = state.devices.input_mode;
        const bool coop = state.play.coop;
        if (!coop && mode == InputMode::touch) return controls_column(touchscreen_controls, middle);

        // In co-op the pad column is always there, and the keyboard column joins it unless the
        // input mode is gamepad and player 1 has a pad. Alone, a player sees just the one that
        // fits his input mode.
        const bool keyboard = mode != InputMode::gamepad || (coop && state.devices.gp_1 < 0);
        const bool gamepad = mode == InputMode::gamepad || coop;
        // Two columns stand 160 to either side of the middle, while a single one is centred.
        const float apart = keyboard && gamepad ? column_offset : 0;
        if (keyboard) controls_column(keyboard_mouse_controls, middle - apart);
        if (gamepad) controls_column(gamepad_controls, middle + apart);
    }

    void help_page() {
        const std::string tips = overlay.localised(str_help);
        // The left edge that centres the tips serves both sections, so their headings line up.
        const float left = middle - overlay.text_width(Font::fnt_text, tips) / 4;
        const auto section = [&](const Text& heading, std::string_view body, float top) {
            write(overlay.localised(heading), {left, top}, {.font = Font::fnt_header_2});
            write(body, {left, top + heading_height});
        };
        section({"Objective", "Objetivo"}, overlay.localised(get_objective_string(state.play)), help_top);
        // The tips start at 220 + 60 = 280. The objective's own text starts at 240, so it has 40
        // units before it would run into them.
        section({"Tips", "Consejos"}, tips, help_top + 3 * heading_height);
    }

private:
    Canvas& canvas;
    const PauseOverlay& overlay;
    // Members are initialised in the order they are declared: state and screen read overlay, and
    // middle reads screen, so these lines cannot be reordered freely.
    const State& state = overlay.state();
    const Vec2 screen = overlay.scene().views.screen_size();
    const float middle = screen.x / 2;

    // The colour of the given style is replaced, so whatever is written through here comes out
    // red.
    void write(std::string_view text, Vec2 at, TextStyle style = {.font = Font::fnt_text}) {
        style.colour = red;
        draw_text_outlined(canvas, text, at, style);
    }

    void centred_line(std::string_view text, float y) {
        write(text, {middle, y}, {.font = Font::fnt_text, .align = Align::centre, .anchor = Anchor::middle});
    }

    void level_title(float y) {
        const Play& play = state.play;
        const std::string mode = overlay.localised(mode_name(play));
        const std::string map = get_map_string(play.map, state.language);
        // The wider of the two lines sets the left edge, so that both start at the same x, with
        // the picture just before them.
        const float left =
            middle -
            std::max(overlay.text_width(Font::fnt_header_2, mode), overlay.text_width(Font::fnt_header_2, map)) / 4;
        // Maps count from 1 and frames from 0, so map 3 takes frame 2.
        canvas.sprite(levels_sprite(play.game_mode, play.survival_mode), {left - 8, y},
                      {.frame = play.map - 1, .scale = 0.5f});
        canvas.text(mode, {left + 8, y - 9}, {.font = Font::fnt_header_2, .anchor = Anchor::middle});
        canvas.text(map, {left + 8, y + 9}, {.font = Font::fnt_header_2, .anchor = Anchor::middle, .scale = 0.6});
    }

    // The heading is centred on x, while the labels start 142 to its left and the controls 22 to
    // its right.
    void controls_column(const ControlsList& list, float x) {
        write(overlay.localised(list.heading), {x, controls_top}, {.font = Font::fnt_header_2, .align = Align::centre});
        write(overlay.localised(list.labels), {x - 142, controls_top + heading_height});
        write(overlay.localised(list.controls), {x + 22, controls_top + heading_height});
    }
};

}  // namespace

void draw_pause_overlay(Canvas& canvas, const PauseOverlay& overlay) {
    OverlayPainter painter{canvas, overlay};
    painter.darken(veil_opacity);
    if (overlay.state().level.over()) {
        // The veil stays beneath the fade, so the level is already dimmed while the fade is still
        // at 0.
        painter.darken(overlay.fade());
        painter.banner();
        return;
    }

    painter.title();
    if (overlay.page() == PauseOverlay::Page::controls) {
        painter.controls_page();
    } else if (overlay.page() == PauseOverlay::Page::help) {
        painter.help_page();
    } else if (overlay.has_mission_panel()) {
        painter.mission_panel();
    }
    // Drawn last, to lie on top. Disabled buttons are left out, so on the help and controls pages
    // only the one that leads back is seen.
    for (const ParButton& button : overlay.scene().all<ParButton>()) {
        if (!button.btn_disabled) button.draw(canvas);
    }
}

}  // namespace quorvash
