/*
 * Adds each played frame to the level's time, and saves the play time in batches of ten seconds.
 * Player 1 alone drives it, and calls save once more at the scene's end for the frames left over.
 */
#include "gameplay/player/play_clock.hpp"

#include "shell/game.hpp"
#include "shell/saves/progress.hpp"

namespace quorvash {
namespace {

constexpr int frames_between_saves = 10 * frames_per_second;
constexpr int pacifist_frames = 60 * frames_per_second + 1;

}  // namespace

void PlayClock::tick(Game& game) {
    game.state.level.level_time += 1.0 / frames_per_second;
    const bool peaceful = !game.state.play.in_missions() && game.state.level.score == 0;
    // The count rises only while the score is 0 and never falls, so it meets the limit just once.
    if (peaceful && ++peaceful_frames == pacifist_frames) record_award(game, Award::pacifist);
    if (++unsaved_frames == frames_between_saves) save(game);
}

void PlayClock::save(Game& game) {
    record_play_time(game, static_cast<double>(unsaved_frames) / frames_per_second);
    unsaved_frames = 0;
}

}  // namespace quorvash
