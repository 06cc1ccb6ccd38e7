#pragma once

#include "gameplay/play_object.hpp"

namespace quorvash {

/// Whatever hurts the players and the supply crate by touching them.
class ParHazard : public PlayObject {
public:
    static constexpr double touch_damage = 0.8;

    /// One frame of contact.
    virtual void touch(Player& victim) = 0;
};

}  // namespace quorvash
