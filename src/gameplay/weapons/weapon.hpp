#pragma once

#include <array>

#include "shell/sound/voice_lines.hpp"

namespace quorvash {

enum class Weapon { none = 0, pistols = 1, saw = 2, ak = 3, shotgun = 4, smg = 5 };

constexpr int weapon_count = 5;

struct WeaponKind {
    Weapon weapon;
    const char* pickup_name;
    Image in_hand;
    Image icon;
    Image blip;
    VoiceLine line;
    double charge;  ///< What a hit adds to its turret bar.
    float icon_scale = 0.5;
};

// clang-format off
inline constexpr std::array<WeaponKind, weapon_count> weapon_kinds{{
    {Weapon::pistols, "pistols",  Image::spr_player_1, Image::spr_pistols,    Image::spr_mini_pistols, voice::pistols, 0.334},
    {Weapon::saw,     "saw",      Image::spr_player_4, Image::spr_saw_pickup, Image::spr_mini_saw,     voice::saw,     0.125},
    {Weapon::ak,      "ak",       Image::spr_player_2, Image::spr_ak,         Image::spr_mini_ak,      voice::assault_rifle, 0.4},
    {Weapon::shotgun, "shot_gun", Image::spr_player_3, Image::spr_shotgun,    Image::spr_mini_shotgun, voice::shotgun, 0.8},
    {Weapon::smg,     "smg",      Image::spr_player_5, Image::spr_smg,        Image::spr_mini_smg,     voice::smg,     0.4, 0.4},
}};
// clang-format on

/// From 0, for tables with a row for each weapon.
constexpr int row_of(Weapon weapon) { return static_cast<int>(weapon) - 1; }
constexpr const WeaponKind& kind_of(Weapon weapon) { return weapon_kinds.at(row_of(weapon)); }

}  // namespace quorvash
