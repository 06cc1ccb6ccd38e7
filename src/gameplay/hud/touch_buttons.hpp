#pragma once

#include <array>

namespace quorvash {

class Hud;

/// The display's buttons for a finger: pause, the turrets and the weapons.
class TouchButtons {
public:
    void read(Hud& hud);

    /// A finger that has been on a button works no stick until it is lifted.
    bool holds(int pointer) const { return touch_button_down[pointer]; }

private:
    std::array<bool, 3> touch_button_down{};

    bool press(Hud& hud, int pointer) const;
};

}  // namespace quorvash
