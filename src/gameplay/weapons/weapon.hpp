#pragma once

#include <array>
#include <optional>

#include "shell/sound/voice_lines.hpp"

namespace quorvash {

enum class Weapon { none = 0, pistols = 1, saw = 2, ak = 3, shotgun = 4, smg = 5 };

constexpr int weapon_count = 5;

/// How a weapon fights, and how it shows.
struct WeaponKind {
    Weapon weapon;
    const char* pickup_name;
    int reload_frames;   ///< From one pull of the trigger to the next: its rate. The saw never stops.
    float spread;        ///< Degrees either side of the aim.
    double damage;       ///< Of a shot; of the saw, in each frame of contact.
    float speed_spread;  ///< Shots fly `shot_speed` units a frame, give or take this.
    double charge;       ///< What a hit adds to its turret bar.
    Sound sound;
    std::optional<Sound> or_sound;  ///< Which half of the pulls sound, at random.
    Image in_hand;
    Image icon;
    Image blip;
    VoiceLine line;
    float icon_scale = 0.5;
};

constexpr float shot_speed = 20;

// clang-format off
inline constexpr std::array<WeaponKind, weapon_count> weapon_kinds{{
    {Weapon::pistols, "pistols",   5, 0,  5,   0, 0.334, Sound::snd_gun,      {},               Image::spr_player_1, Image::spr_pistols,    Image::spr_mini_pistols, voice::pistols},
    {Weapon::saw,     "saw",       0, 0,  2.4, 0, 0.125, Sound::snd_saw,      {},               Image::spr_player_4, Image::spr_saw_pickup, Image::spr_mini_saw,     voice::saw},
    {Weapon::ak,      "ak",        3, 2,  6,   0, 0.4,   Sound::snd_mini_gun, {},               Image::spr_player_2, Image::spr_ak,         Image::spr_mini_ak,      voice::assault_rifle},
    {Weapon::shotgun, "shot_gun", 35, 6, 12,   2, 0.8,   Sound::snd_shoty,    {},               Image::spr_player_3, Image::spr_shotgun,    Image::spr_mini_shotgun, voice::shotgun},
    {Weapon::smg,     "smg",       9, 4,  6,   0, 0.4,   Sound::snd_smg,      Sound::snd_smg_2, Image::spr_player_5, Image::spr_smg,        Image::spr_mini_smg,     voice::smg, 0.4},
}};
// clang-format on

/// From 0, for tables with a row for each weapon.
constexpr int row_of(Weapon weapon) { return static_cast<int>(weapon) - 1; }
constexpr const WeaponKind& kind_of(Weapon weapon) { return weapon_kinds.at(row_of(weapon)); }

}  // namespace quorvash
