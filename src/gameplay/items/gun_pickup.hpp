#pragma once

#include "gameplay/items/pickup.hpp"
#include "gameplay/weapons/weapon.hpp"

namespace quorvash {

/// Opens a weapon for both players, and puts it into the taker's hands.
class GunPickup final : public Pickup {
public:
    explicit GunPickup(Weapon weapon) : Pickup{kind_of(weapon).icon}, weapon{weapon} {}

    const Weapon weapon;

private:
    void on_taken(Player& taker) override;
};

}  // namespace quorvash
