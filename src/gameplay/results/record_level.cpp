/*
 * Compares a finished level with the records and stores what is better. Missions are judged by
 * time, damage and completion, maps by score. Memory and each save file are compared separately,
 * because a file's best may differ from the one in memory.
 */
#include "gameplay/results/record_level.hpp"

#include "shell/game.hpp"
#include "shell/saves/progress.hpp"

namespace quorvash {
namespace {

// Without an earlier best, any time counts as better.
bool beats(double time, std::optional<double> best) { return !best || below(time, *best); }

LevelOutcome record_mission(Game& game) {
    const Play& play = game.state.play;
    const Level& level = game.state.level;
    MissionRecord& record = game.state.mission_record();
    // Read before anything changes, so it speaks of earlier runs only. A failed mission returns it
    // too, but leaves the records alone.
    LevelOutcome outcome{.already_not_hit = record.not_hit};
    if (!level.mission_complete) return outcome;

    outcome.is_new_best_time = beats(level.level_time, record.best_time);
    if (outcome.is_new_best_time) record.best_time = level.level_time;
    // An award once earned stays: a later run with damage cannot clear it.
    record.not_hit |= level.not_hit;
    record.complete[static_cast<int>(play.difficulty)] = true;

    game.saves.change_in_play([&](SaveFile& file) {
        if (level.not_hit) file.write_number(save_key::not_hit(play.map, play.coop), 1);
        if (beats(level.level_time, read_best_time(file, play.map, play.coop))) {
            file.write_number(save_key::best_time(play.map, play.coop), level.level_time);
        }
        file.write_number(save_key::mission_complete(play.difficulty, play.map, play.coop), 1);
    });
    return outcome;
}

/// A score counts however the level ended.
LevelOutcome record_map(Game& game) {
    const Play& play = game.state.play;
    const Level& level = game.state.level;
    // Survival never marks a map as complete, though its score still counts.
    const bool completed = level.mission_complete && !play.survival_mode;
    if (completed) game.state.records.of(play.coop).map(play.game_mode, play.map).complete = true;

    game.saves.change_in_play([&](SaveFile& file) {
        const SaveKey key = save_key::best_score(play, play.coop);
        if (level.score > file.whole(key)) file.write_number(key, level.score);
        if (completed) file.write_number(save_key::map_complete(play.game_mode, play.map, play.coop), 1);
    });

    int& best = best_score(game);
    // An equal score is not a new best: 700 against 700 gives false.
    const bool is_new_score = level.score > best;
    if (is_new_score) best = level.score;
    return {.is_new_score = is_new_score};
}

}  // namespace

LevelOutcome record_level(Game& game) {
    return game.state.play.in_missions() ? record_mission(game) : record_map(game);
}

// The reference leads into the records, so record_map stores a new best by assigning to it.
// Survival keeps one score for all maps.
int& best_score(Game& game) {
    const Play& play = game.state.play;
    Progress& progress = game.state.records.of(play.coop);
    return play.survival_mode ? progress.survival_score : progress.map(play.game_mode, play.map).score;
}

}  // namespace quorvash
