#pragma once

namespace quorvash {

class Game;

/// Turns keys and pads into the frame's navigation flags.
class MenuNavigator {
public:
    void update(Game& game);

    /// A stick that is still held from the last scene does nothing until it has been let go.
    void disarm_sticks() { sticks_armed = false; }

private:
    bool sticks_armed = false;

    void read_pad(Game& game, int slot);
};

}  // namespace quorvash
