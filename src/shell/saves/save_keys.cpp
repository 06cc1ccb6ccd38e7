/*
 * Builds the section, name and range under which a level's or an award's number is stored, and
 * lists these keys together with the fixed ones. A reader and a writer that use the same function
 * reach the same entry, and the range in the key is what SaveFile clamps to in both directions.
 * The list decides what survives when SaveStore cuts down an overgrown file.
 */
#include "shell/saves/save_keys.hpp"

namespace quorvash::save_key {
namespace {

// The first character is one digit in either case, so no separator is needed: mission 12 is "112"
// alone and "212" in co-op.
std::string level_key(int map, bool coop) { return (coop ? "2" : "1") + std::to_string(map); }

}  // namespace

SaveKey award(Award award) { return {"Awards", std::to_string(static_cast<int>(award))}; }

SaveKey best_score(const LevelKind& level, bool coop) {
    // Survival is asked first, because its level carries the onslaught mode and would otherwise be
    // filed under OnslaughtScores.
    const char* section = level.survival_mode                    ? "SurvivalScores"
                          : level.game_mode == GameMode::defence ? "DefenseScores"
                                                                 : "OnslaughtScores";
    return {section, level_key(level.map, coop), 0, 0, highest_count};
}

SaveKey map_complete(GameMode mode, int map, bool coop) {
    return {mode == GameMode::defence ? "DefenseComplete" : "OnslaughtComplete", level_key(map, coop)};
}

SaveKey mission_complete(Difficulty difficulty, int mission, bool coop) {
    constexpr const char* sections[difficulty_count]{"MissionsCompleteEasy", "MissionsCompleteNormal",
                                                     "MissionsCompleteHard", "MissionsCompleteVeryHard"};
    return {sections[static_cast<int>(difficulty)], level_key(mission, coop)};
}

SaveKey not_hit(int mission, bool coop) { return {"NotHit", level_key(mission, coop)}; }
SaveKey best_time(int mission, bool coop) {
    // Fallback and lowest are both -1, so a missing time stays distinct from a time of 0 seconds.
    return {"BestTime", level_key(mission, coop), no_time, no_time, highest_count};
}
SaveKey gold_skull(int mission, bool coop) { return {"GoldSkull", level_key(mission, coop)}; }

// A key left out here could still be written and read, but would be lost once a file is trimmed.
std::vector<SaveKey> every_key() {
    std::vector<SaveKey> keys{language,   last_save,      valid_check,  floating_joys, invert,
                              turn_speed, effects_volume, music_volume, voice_volume,  fullscreen,
                              difficulty, coop_plays,     kills,        kills_alone,   play_time};
    for (int number = 1; number <= award_count; ++number) keys.push_back(award(Award{number}));
    for (const bool coop : {false, true}) {
        keys.push_back(
            best_score({.game_mode = GameMode::onslaught, .map = survival_map, .survival_mode = true}, coop));
        for (const GameMode mode : {GameMode::onslaught, GameMode::defence}) {
            for (int map = 1; map <= map_count; ++map) {
                keys.insert(keys.end(), {best_score({mode, map}, coop), map_complete(mode, map, coop)});
            }
        }
        for (int mission = 1; mission <= mission_count; ++mission) {
            keys.insert(keys.end(), {not_hit(mission, coop), best_time(mission, coop), gold_skull(mission, coop)});
            for (int level = 0; level < difficulty_count; ++level) {
                keys.push_back(mission_complete(Difficulty{level}, mission, coop));
            }
        }
    }
    return keys;
}

}  // namespace quorvash::save_key
