#pragma once

namespace quorvash {

class Game;

/// Counts the time played: for the level, for the save files, and for the award of a minute without a kill.
class PlayClock {
public:
    /// One frame of play.
    void tick(Game& game);
    void save(Game& game);

private:
    int unsaved_frames = 0;
    int peaceful_frames = 0;
};

}  // namespace quorvash
