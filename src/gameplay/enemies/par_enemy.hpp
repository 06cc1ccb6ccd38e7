#pragma once

#include "gameplay/hazards/par_hazard.hpp"

namespace quorvash {

/// Every enemy. Others only lower its `hp`; it notices its death by itself, so that each kill is counted once.
class ParEnemy : public ParHazard, public OpensDoors {
public:
    double hp = 0;
    Colour colour = white;  ///< Red for the frame in which it is hurt.

    void touch(Player& victim) override;

    /// Attacks then go to that box, and pass over its own shape.
    virtual bool has_hit_box() const { return false; }

    void slow_down();

    /// Leaves it dying, with its kill for the caller to record. False when someone has taken that on already.
    bool doom();

protected:
    /// The share of its pace that is left to it.
    float pace() const;

    void die();
    /// Dies in a spray of blood.
    void burst();

private:
    Timer slowed{*this, [] {}};
    bool kill_recorded = false;
};

}  // namespace quorvash
