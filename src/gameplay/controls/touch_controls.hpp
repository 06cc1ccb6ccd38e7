#pragma once

#include <optional>

#include "engine/core/math.hpp"

namespace quorvash {

class Player;

/// Two sticks on the glass: the left half of the screen walks, and the right half aims and fires.
class TouchControls {
public:
    struct Stick {
        Vec2 centre{};
        float deflection = 0;
        float direction = 0;
        bool touched = false;
    };

    Stick walking;
    Stick aiming;

    /// Also switches between touch and mouse.
    void read(Player& player);

    /// Where the sticks are while they do not float.
    void return_to_corners(Vec2 view_size);

    /// Where the finger on the aiming stick points now, for drawing. None while it fires, as the aim then swings.
    std::optional<float> finger_aim(const Player& player) const;

private:
    bool control_start = false;
    bool fire = false;

    void read_sticks(Player& player);
    Vec2 push_on(Stick& stick, const Player& player, int pointer);
    void work_walking_stick(Player& player, int pointer);
    void work_aiming_stick(Player& player, int pointer);
};

}  // namespace quorvash
