/*
 * Keeps a player's weapons and turns a request to shoot into bullets. Each gun waits for one of
 * two gates; a shot closes its gate and starts the one reload timer, which opens both. The saw has
 * no gate: its blade is an object of its own, created and destroyed as the weapon in hand and the
 * owner's state change.
 */
#include "gameplay/weapons/arsenal.hpp"

#include "gameplay/player/player.hpp"
#include "gameplay/weapons/blade.hpp"
#include "gameplay/weapons/bullet.hpp"
#include "shell/sound/sounds.hpp"

namespace quorvash {
namespace {

/// Degrees by which every gun is sighted in. It makes the two pistols' bullets converge.
constexpr float toe_in = 0.75;
constexpr float pistol_offset = 10;
constexpr int pellets = 6;
constexpr int pump_frames = 12;

}  // namespace

Arsenal::Arsenal(Player& owner)
    : owner{owner},
      reload{owner, [this] { slow_gate_open = fast_gate_open = true; }},
      second_of_burst{owner, [this] { fire_smg_bullet(); }},
      third_of_burst{owner, [this] { fire_smg_bullet(); }} {}

void Arsenal::give(Weapon weapon) {
    // Ownership comes first, because select ignores a weapon that is not owned.
    owned.set(row_of(weapon));
    if (in_hand == Weapon::none) select(weapon);
}

void Arsenal::select(Weapon weapon) {
    if (!owns(weapon)) return;
    in_hand = weapon;
    tend_blade();
}

void Arsenal::cycle(int way) {
    // With nothing owned, the search below would never end.
    if (owned.none()) return;
    // From empty hands either way takes up the first weapon owned.
    if (in_hand == Weapon::none) way = 1;
    int row = row_of(in_hand);
    do {
        // Adding weapon_count keeps the row from going negative: from row 0, one step back gives
        // weapon_count - 1. A lone weapon is found again after a full round.
        row = (row + way + weapon_count) % weapon_count;
    } while (!owned[row]);
    select(weapon_kinds[row].weapon);
}

void Arsenal::player_shoot() {
    if (in_hand == Weapon::pistols && slow_gate_open) fire_pistols();
    if (in_hand == Weapon::shotgun && slow_gate_open) fire_shotgun();
    if (in_hand == Weapon::ak && fast_gate_open) fire_rifle();
    if (in_hand == Weapon::smg && fast_gate_open) fire_smg();
}

bool Arsenal::pumping() const {
    // True for the last 12 frames of the shotgun's reload: with 13 left it is still false.
    return in_hand == Weapon::shotgun && !slow_gate_open && reload.frames_left() <= pump_frames;
}

// Can be called repeatedly, since it acts only when the blade's presence differs from what is
// wanted.
void Arsenal::tend_blade() {
    const bool wanted = in_hand == Weapon::saw && !owner.down();
    if (wanted && !blade) blade = owner.scene().create<Blade>(owner.position(), owner);
    if (!wanted && blade) blade->destroy();
}

void Arsenal::fire_pistols() {
    for (const float side : {1.f, -1.f}) {
        const Vec2 muzzle = owner.position() + along(owner.direction_aim + side * 90, pistol_offset);
        // At aim 0, one bullet starts 10 units out at 90 degrees and heads for -0.75, the other
        // starts at -90 and heads for 0.75.
        owner.scene().create<Bullet>(muzzle, Weapon::pistols).aim(owner.direction_aim - side * toe_in);
    }
    gun_flash = GunFlash::twin;
    sound_and_reload(Weapon::pistols);
    slow_gate_open = false;
}

void Arsenal::fire_rifle() {
    fire_from_centre(Weapon::ak);
    sound_and_reload(Weapon::ak);
    fast_gate_open = false;
}

void Arsenal::fire_shotgun() {
    // Each pellet draws its own random spread, which fans them out.
    for (int pellet = 0; pellet < pellets; ++pellet) fire_from_centre(Weapon::shotgun);
    sound_and_reload(Weapon::shotgun);
    // Both gates close, so no other gun can fire during this reload either.
    slow_gate_open = fast_gate_open = false;
}

void Arsenal::fire_smg() {
    fire_smg_bullet();
    // The burst's bullets leave at frames 0, 2 and 4, each from where the owner stands and aims at
    // that moment.
    second_of_burst.start(2);
    third_of_burst.start(4);
    sound_and_reload(Weapon::smg);
    fast_gate_open = false;
}

void Arsenal::fire_smg_bullet() { fire_from_centre(Weapon::smg); }

void Arsenal::sound_and_reload(Weapon weapon) {
    const WeaponKind& kind = kind_of(weapon);
    owner.sounds().play(kind.or_sound && !owner.random().chance(0.5) ? *kind.or_sound : kind.sound);
    reload.start(kind.reload_frames);
}

void Arsenal::fire_from_centre(Weapon weapon) {
    const float heading = owner.direction_aim + toe_in + owner.random().spread(kind_of(weapon).spread);
    owner.scene().create<Bullet>(owner.position(), weapon).aim(heading);
    gun_flash = GunFlash::single;
}

}  // namespace quorvash
