#pragma once

#include "driver/driver.hpp"
#include "gameplay/player/player.hpp"

namespace quorvash {

/// What a player means to do in the next frame.
struct Intent {
    std::optional<float> walk;
    std::optional<float> aim;
    bool fire = false;
    Weapon weapon = Weapon::none;
    std::optional<TurretKind> place_turret;
    bool pick_up_turret = false;
};

/// Turns intents into input: on the player's pad in co-op if he has one, or else on the keys and the mouse.
class Hands {
public:
    Hands(Driver& driver, const Player& player);

    void work(const Intent& intent);
    /// Needs no player, so it serves after his level too.
    void let_go();

private:
    Driver& driver;
    const Player& player;
    std::optional<int> pad;

    void work_keys_and_mouse(const Intent& intent);
    void work_pad(const Intent& intent);
    void tap_if(bool wanted, Key key);
    void tap_if(bool wanted, PadControl control);
    void walk_by_keys(Vec2 way);
    void push_sticks(Vec2 left, float right);
};

}  // namespace quorvash
