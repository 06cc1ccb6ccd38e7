/*
 * Moves settings, awards and records between the save files and game.state. The load functions
 * read the one slot named by slots.user, while the record functions write through game.saves to
 * the files in play, and some of them update the records in memory too. load_savefile has to come
 * before load_highscores, because it replaces the whole of Records.
 */
#include "shell/saves/progress.hpp"

#include "engine/platform/window.hpp"
#include "shell/game.hpp"
#include "shell/system.hpp"

namespace quorvash {
namespace {

// The awards that load_savefile reads back. One left out here would be missing after a load, even
// if record_award had written it.
constexpr Award storable_awards[]{Award::four_turrets, Award::kills_2000,         Award::kills_10000, Award::skulls_20,
                                  Award::all_gold,     Award::all_without_damage, Award::pacifist};
constexpr std::pair<Award, int> kill_awards[]{{Award::kills_2000, 2000}, {Award::kills_10000, 10000}};

MissionRecord read_mission(const SaveFile& file, int mission, bool coop) {
    MissionRecord record{.gold = file.flag(save_key::gold_skull(mission, coop)),
                         .not_hit = file.flag(save_key::not_hit(mission, coop)),
                         .best_time = read_best_time(file, mission, coop)};
    for (int difficulty = 0; difficulty < difficulty_count; ++difficulty) {
        record.complete[difficulty] = file.flag(save_key::mission_complete(Difficulty{difficulty}, mission, coop));
    }
    return record;
}

Progress read_progress(const SaveFile& file, bool coop) {
    Progress progress{.survival_score = file.whole(save_key::best_score(level_kind(SceneId::survival_desert), coop))};
    for (int mission = 1; mission <= mission_count; ++mission)
        progress.mission(mission) = read_mission(file, mission, coop);
    for (const GameMode mode : {GameMode::onslaught, GameMode::defence}) {
        for (int map = 1; map <= map_count; ++map) {
            progress.map(mode, map) = {.score = file.whole(save_key::best_score({mode, map}, coop)),
                                       .complete = file.flag(save_key::map_complete(mode, map, coop))};
        }
    }
    return progress;
}

// Gives back the new total as the file holds it, which record_kill compares with its limits.
int add_to_count(SaveFile& file, const SaveKey& key, int more) {
    file.write_number(key, file.whole(key) + more);
    return file.whole(key);
}

}  // namespace

void load_savefile(Game& game) {
    const SaveFile& file = game.saves.open_slot(game.state.slots.user);

    Options& options = game.state.options;
    options.floating_joys = file.flag(save_key::floating_joys);
    options.turning = read_turning(file);
    options.effects_volume = file.number(save_key::effects_volume);
    options.music_volume = file.number(save_key::music_volume);
    options.voice_volume = file.number(save_key::voice_volume);
    // Must follow the lines above, or the volumes just read from the slot would not be the ones
    // applied.
    game.sounds.apply_volumes();
    // Without a stored choice, or on a system without windows, the option keeps the value it had.
    if (is_windowed_os(game.platform().host) && file.find(save_key::fullscreen)) {
        options.window_fullscreen = file.flag(save_key::fullscreen);
    }

    Records& records = game.state.records;
    // Starts from a fresh Records, so nothing of a former slot remains; the mission and map
    // records come back only with load_highscores.
    records = {.coop_plays = file.number(save_key::coop_plays)};
    for (const Award award : storable_awards) {
        if (file.whole(save_key::award(award)) == 1) records.stored_awards.insert(award);
    }
}

void apply_fullscreen(Game& game) {
    Window& window = game.platform().window;
    const bool wanted = game.state.options.window_fullscreen;
    if (is_windowed_os(game.platform().host) && window.fullscreen() != wanted) window.set_fullscreen(wanted);
}

void load_highscores(Game& game) {
    const SaveFile& file = game.saves.open_slot(game.state.slots.user);
    // A slot with no stored difficulty leaves the one in play as it is.
    if (file.find(save_key::difficulty)) game.state.play.difficulty = Difficulty{file.whole(save_key::difficulty)};

    Records& records = game.state.records;
    for (const bool coop : {false, true}) records.of(coop) = read_progress(file, coop);
    records.total_kills = file.whole(save_key::kills);
    records.total_time = file.number(save_key::play_time);
}

Turning read_turning(const SaveFile& file) { return {file.number(save_key::turn_speed), file.flag(save_key::invert)}; }

std::optional<double> read_best_time(const SaveFile& file, int mission, bool coop) {
    const double seconds = file.number(save_key::best_time(mission, coop));
    // Any negative number stands for no time; 0 would count as a time.
    return seconds < 0 ? std::nullopt : std::optional{seconds};
}

void record_kill(Game& game, int kills) {
    game.saves.change_in_play([&](SaveFile& file) {
        add_to_count(file, save_key::kills, kills);
        // Kills made in co-op add to the overall count only, not to the one that earns awards.
        if (game.state.play.coop) return;
        const int alone = add_to_count(file, save_key::kills_alone, kills);
        for (const auto& [award, needed] : kill_awards) {
            // With 1998 kills alone and 3 more, alone becomes 2001: kills_2000 is granted and
            // kills_10000 passed over. Later kills grant it again, which changes nothing.
            if (alone < needed) continue;
            game.state.records.stored_awards.insert(award);
            file.write_number(save_key::award(award), 1);
        }
    });
}

void record_play_time(Game& game, double seconds) {
    game.saves.change_in_play(
        [&](SaveFile& file) { file.write_number(save_key::play_time, file.number(save_key::play_time) + seconds); });
}

void record_coop_play(Game& game) {
    // Raised once in memory, however many files are written below.
    ++game.state.records.coop_plays;
    game.saves.change_in_play([](SaveFile& file) { add_to_count(file, save_key::coop_plays, 1); });
}

void record_award(Game& game, Award award) {
    game.state.records.stored_awards.insert(award);
    game.saves.write_in_play(save_key::award(award), 1);
}

void record_gold_skull(Game& game) {
    game.state.mission_record().gold = true;
    game.saves.write_in_play(save_key::gold_skull(game.state.play.map, game.state.play.coop), 1);
}

}  // namespace quorvash
