#pragma once

#include "content_names.hpp"
#include "gameplay/items/pickup.hpp"

namespace quorvash {

/// A skull of any kind. While one lies in the level, no other appears.
class ParPowerup : public Pickup {
public:
    void on_destroy() override;

protected:
    using Pickup::Pickup;
};

/// Kills every enemy, and fills the turret bar of the weapon in the taker's hands.
class PowerupBomb final : public ParPowerup {
public:
    PowerupBomb() : ParPowerup{Image::spr_powerup_bomb} {}

private:
    void on_taken(Player& taker) override;
};

class PowerupOneShotKills final : public ParPowerup {
public:
    PowerupOneShotKills() : ParPowerup{Image::spr_powerup_one_shot_kills} {}

private:
    void on_taken(Player& taker) override;
};

/// Lets bullets fly on through enemies and crates.
class PowerupPenetration final : public ParPowerup {
public:
    PowerupPenetration() : ParPowerup{Image::spr_powerup_penetration} {}

private:
    void on_taken(Player& taker) override;
};

/// A mission's hidden trophy. One that has been found before is only a ghost of itself.
class GoldSkull final : public ParPowerup {
public:
    GoldSkull() : ParPowerup{Image::spr_gold_skull} {}

    void on_create() override;

private:
    void on_taken(Player& taker) override;
};

}  // namespace quorvash
