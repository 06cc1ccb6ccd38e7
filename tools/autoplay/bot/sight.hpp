#pragma once

#include "gameplay/enemies/par_enemy.hpp"
#include "gameplay/player/player.hpp"

namespace quorvash {

/// For the final classes, which is what most of the bot's questions are about.
template <class T>
bool is(const Object& object) {
    static_assert(std::is_final_v<T>);
    return typeid(object) == typeid(T);
}

/// It sprays blood when it dies or comes near.
bool bursts(const ParEnemy& enemy);
/// A zombie that is on its way to someone.
bool on_the_move(const ParEnemy& enemy);
/// How much nearer a chasing zombie may be expected to come in a frame.
float zombie_pace(const Player& player);
int count_attackers(const Player& player, float within);

/// No solid and no shut door would stop a shot.
bool clear_shot(const Player& player, const Object& target);
/// The enemy in clear sight that most needs shooting, if any. `last` is preferred, so that one is finished off.
const ParEnemy* choose_target(const Player& player, const ParEnemy* last);

}  // namespace quorvash
