/*
 * Shows how the level ended. On opening, the screen first has the level recorded, then turns the
 * game state and the returned outcome into finished rows of text, which draw lays out from top to
 * bottom. The outcome is needed because the records already contain this level by the time the
 * rows are written, so they alone can no longer tell what is new. results_layout puts the screen
 * together with its buttons, of which the retry button may withdraw itself.
 */
#include "gameplay/results/mnu_dead.hpp"

#include "gameplay/results/record_texts.hpp"
#include "shell/screen_shape.hpp"
#include "shell/sound/sounds.hpp"
#include "shell/text/formatting.hpp"
#include "shell/text/shared_texts.hpp"
#include "shell/ui/btn_back.hpp"

namespace quorvash {
namespace {

constexpr float name_y = 130;
constexpr float first_row_y = name_y + 40;
constexpr float row_height = 25;

constexpr Text str_new_best{" NEW BEST!", " ¡Nuevo!"};

// The first flag that is set decides: a death outranks a completed mission, and lost supplies
// count only when neither of those is set. With no flag set, the level was given up.
Text heading(const State& state) {
    const Level& level = state.level;
    if (level.player_died) return {"You're Dead!", "¡Estás muerto!"};
    if (level.mission_complete) {
        return state.play.in_missions() ? Text{"Mission Complete!", "¡La misión está completa!"}
                                        : Text{"Objective Complete!", "¡El objetivo está completo!"};
    }
    if (level.supplies_destroyed) return {"Your Supplies are Destroyed!", "¡Tus suministros están destruidos!"};
    return {"Mission Aborted!", "¡La misión está abortada!"};
}

/// On the pale backdrop, a badge still to be earned is a black silhouette.
void draw_mark(Canvas& canvas, Badge badge, bool earned, Vec2 at) {
    if (earned) return draw_badge(canvas, badge, earned, at);
    canvas.sprite(Image::spr_badges_red, at, {.frame = static_cast<int>(badge), .scale = 0.5f, .colour = black});
}

/// Offered after a mission that was lost or given up.
class BtnRetry final : public ParButton {
public:
    void on_create() override {
        // Withdraws before the base class sets anything up, so after a map or a completed mission
        // the button takes no part in the scene and never claims the default selection.
        if (!state().play.in_missions() || state().level.mission_complete) return destroy();
        ParButton::on_create();
        my_text = localised({"Retry", "Intentar otra vez"});
        yshift = row_height;
        select_by_default();
    }

    void activate() override {
        // The scene is built from the same play settings, so the same mission opens again, with
        // the score back at zero.
        state().level.score = 0;
        go_to(level_scene(state().play));
    }
};

}  // namespace

void MnuDead::on_create() {
    ParTitle::on_create();
    sounds().stop_music();
    sounds().play_music();

    // This must come before the lists, which read the records as they stand afterwards. With an
    // old best of 500 and a score of 700, both score rows show 700, and only the outcome still
    // knows that 700 is new.
    const LevelOutcome outcome = record_level(game());
    const bool mission = state().play.in_missions();
    menu_title = localised(heading(state()));
    level_name = localised(mission ? Text{"Mission: ", "Misión: "} : Text{"Map: ", "Mapa: "}) +
                 get_map_string(state().play.map, state().language);
    if (mission) {
        list_mission(outcome);
    } else {
        list_scores(outcome);
    }
}

void MnuDead::on_scene_end() { sounds().stop(Sound::snd_heart_beat); }

void MnuDead::draw(Canvas& canvas) const {
    ParTitle::draw(canvas);
    canvas.text(level_name, {middle(), name_y},
                {.font = Font::fnt_header_2, .align = Align::centre, .anchor = Anchor::middle});
    // Every row moves y on, with or without a badge: the first stands at 130 + 40 = 170, the next
    // at 195, then 220.
    for (float y = first_row_y; const auto& [text, badge, earned] : rows) {
        canvas.text(text, {middle(), y}, {.font = Font::fnt_text, .align = Align::centre, .anchor = Anchor::middle});
        // The badge is placed from a quarter of the measured width: for 200 it stands at middle()
        // - 50 - badge_gap, which is middle() - 60.
        const float left = middle() - text_width(Font::fnt_text, text) / 4;
        if (badge) draw_mark(canvas, *badge, earned, {left - badge_gap, y});
        y += row_height;
    }
}

void MnuDead::list_scores(const LevelOutcome& outcome) {
    const std::string marker = outcome.is_new_score ? localised(str_new_best) : "";
    rows = {{localised({"Your Score: ", "Tu puntuación: "}) + std::to_string(state().level.score) + marker},
            {localised({"Your Best Score: ", "Tu mejor puntuación: "}) + std::to_string(best_score(game()))}};
}

void MnuDead::list_mission(const LevelOutcome& outcome) {
    const Play& play = state().play;
    const Level& level = state().level;
    const MissionRecord& record = state().mission_record();
    const auto add = [&](const Text& label, const std::string& value = {}, std::optional<Badge> badge = {},
                         bool earned = false) {
        rows.push_back({localised(label) + value, badge, earned});
    };

    // The assignment starts the list afresh, and add appends to it from here on. The difficulty's
    // mark already counts this run, because completion was recorded before.
    rows = {{difficulty_line(state()), badge_for(play.difficulty), record.complete_on(play.difficulty)}};
    add(gold_text(record.gold), "", Badge::golden_skull, record.gold);
    // A flawless run comes first, then an award from an earlier run, which shows even after a
    // failed mission. A failed mission without an earlier award gets no row at all.
    if (level.mission_complete && level.not_hit) {
        add({"Zero Damage Award Recieved", "Se recibe premio de cero daños"}, "", Badge::zero_damage, true);
    } else if (outcome.already_not_hit) {
        add({"Zero Damage Award Already Recieved", "Premio de cero daño ya recibido"}, "", Badge::zero_damage, true);
    } else if (level.mission_complete) {
        add({"Zero Damage Award Not Recieved", "Premio de cero daño no recibido"}, "", Badge::zero_damage, false);
    }
    // The rows below need a completed mission. They can rely on a best time being there, since the
    // first completion always stores one.
    if (!level.mission_complete) return;

    const int challenge = time_challenge(play.map, play.coop);
    // The badge goes by the record and not by this run's own time, so a slow run does not take
    // away a challenge that was met before.
    add({"Mission Time Challenge: ", "Desafío de tiempo de misión: "}, format_time(challenge), Badge::time_challenge,
        record.within(challenge));
    add({"Mission Time: ", "Tiempo de misión: "},
        format_time(level.level_time) + (outcome.is_new_best_time ? localised(str_new_best) : ""));
    // After a new best this row would only repeat the time above it.
    if (!outcome.is_new_best_time)
        add({"Your Best Mission Time: ", "Tu mejor tiempo de misión: "}, format_time(record.best_time));
}

Layout results_layout() {
    constexpr Vec2 centre_column{design_width / 2, 0};
    Layout layout;
    layout.place<MnuDead>();
    layout.place<BtnRetry>(centre_column);
    layout.place<BtnBack>(centre_column).set_up = [](Object& exit) {
        // The back button becomes the default just when there is no retry button, which otherwise
        // selects itself.
        if (!exit.scene().any<BtnRetry>()) as_default(exit);
    };
    return layout;
}

}  // namespace quorvash
