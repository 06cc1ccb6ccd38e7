#pragma once

#include "autoplay/bot/footwork.hpp"
#include "autoplay/bot/hands.hpp"
#include "autoplay/bot/navigator.hpp"
#include "autoplay/bot/retreat.hpp"
#include "engine/core/random.hpp"
#include "gameplay/enemies/par_enemy.hpp"

namespace quorvash {

/// Plays one player. It reads the scene as it likes, but changes it only through input.
class Bot {
public:
    Bot(Driver& driver, const Player& player, const Ground& ground)
        : player{player},
          navigator{player, ground},
          retreat{player, ground},
          footwork{player, ground},
          hands{driver, player} {}

    /// Sets the input for the next frame. An impatient bot takes no care, and walks right up to its enemies.
    void think(bool impatient);
    void let_go() { hands.let_go(); }

private:
    const Player& player;
    Navigator navigator;
    Retreat retreat;
    Footwork footwork;
    Hands hands;
    Handle<const ParEnemy> target;
    Random dice{1};

    // Keys move him in whole steps, which can miss a narrow gap for ever. A stumble brings him at it afresh.
    Vec2 last_headway{};
    int frames_without_headway = 0;
    float stumble = 0;

    bool pressed() const;
    bool stands_and_fights() const;
    std::optional<float> wanted_heading(bool impatient);
    float wander();
    float unstuck(float heading);
    void take_aim(Intent& intent);
    void tend_turrets(Intent& intent) const;
};

}  // namespace quorvash
