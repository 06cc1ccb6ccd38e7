#pragma once

#include "shell/saves/save_file.hpp"

namespace quorvash {

class Game;

/// Reads the settings and the awards of player 1's slot, and applies its volumes. The window is left as it is.
void load_savefile(Game& game);
/// Puts the window into the slot's fullscreen state, on systems where that is a setting.
void apply_fullscreen(Game& game);
/// Reads the difficulty and every record of player 1's slot.
void load_highscores(Game& game);

Turning read_turning(const SaveFile& file);
std::optional<double> read_best_time(const SaveFile& file, int mission, bool coop);

// These write to each save file in play, adding to what that same file holds.
void record_kill(Game& game, int kills);
void record_play_time(Game& game, double seconds);
void record_coop_play(Game& game);
void record_award(Game& game, Award award);
void record_gold_skull(Game& game);

}  // namespace quorvash
