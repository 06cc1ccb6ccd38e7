#pragma once

#include <bitset>

#include "engine/scene/handle.hpp"
#include "engine/scene/timer.hpp"
#include "gameplay/weapons/weapon.hpp"

namespace quorvash {

class Blade;
class Player;

enum class GunFlash { none, single, twin };

/// A player's weapons: which he owns, which he holds, and how fast they may fire.
class Arsenal {
public:
    explicit Arsenal(Player& owner);

    Weapon current() const { return in_hand; }
    bool owns(Weapon weapon) const { return owned[row_of(weapon)]; }
    bool has_blade() const { return static_cast<bool>(blade); }

    /// Empty hands take it up.
    void give(Weapon weapon);
    /// Does nothing for a weapon that he does not own.
    void select(Weapon weapon);
    void previous_weapon() { cycle(-1); }
    void next_weapon() { cycle(1); }

    /// Fires, if the weapon's gate is open.
    void player_shoot();
    /// The gate of the pistols and the shotgun.
    bool can_fire() const { return slow_gate_open; }
    bool pumping() const;

    /// Starts or stops the saw's blade, as the weapon in hand and the player's state ask.
    void tend_blade();

    GunFlash gun_flash = GunFlash::none;

private:
    Player& owner;
    std::bitset<weapon_count> owned;
    Weapon in_hand = Weapon::none;
    Handle<Blade> blade;

    // One timer opens both gates, so switching away from the shotgun does not skip its pump.
    bool slow_gate_open = true;
    bool fast_gate_open = true;
    Timer reload;
    Timer second_of_burst;
    Timer third_of_burst;

    void cycle(int way);
    void fire_pistols();
    void fire_rifle();
    void fire_shotgun();
    void fire_smg();
    void fire_from_centre(Weapon weapon);
    void fire_smg_bullet();
    void sound_and_reload(Weapon weapon);
};

}  // namespace quorvash
