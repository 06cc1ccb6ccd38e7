#pragma once

namespace quorvash {

class Game;

/// How the level that has just ended compares with player 1's records before it.
struct LevelOutcome {
    bool is_new_score = false;
    bool is_new_best_time = false;
    bool already_not_hit = false;
};

/// Adds the level to the records in memory and in each save file in play. A file gets a score or a time only when it
/// beats that same file's best.
LevelOutcome record_level(Game& game);

int& best_score(Game& game);

}  // namespace quorvash
