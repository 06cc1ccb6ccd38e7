#pragma once

#include "driver/lattice.hpp"
#include "gameplay/player/player.hpp"

namespace quorvash {

/// Somewhere worth walking to.
struct Errand {
    enum class Kind {
        hunt,   ///< Done as soon as there is something to shoot at.
        fetch,  ///< Can wait until a fight is over.
        rush,   ///< Cannot.
    };

    Kind kind = Kind::hunt;
    Handle<const Object> object;
    float worth = 0;  ///< How much farther than the nearest enemy it may be, and still come first.
    float near_enough = lattice::touching_distance;
};

/// Everything that this player might do now. An impatient one has got nowhere for a while, and leaves his post.
std::vector<Errand> errands_for(const Player& player, bool impatient);

}  // namespace quorvash
