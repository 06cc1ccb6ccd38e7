#pragma once

#include <algorithm>
#include <span>
#include <string_view>

/// The object types that the rules for levels speak of.
namespace quorvash::families {

using Family = std::span<const std::string_view>;

constexpr bool has(Family family, std::string_view type) { return std::ranges::find(family, type) != family.end(); }

/// These lie at height 0.
constexpr std::string_view floors[]{"cement", "dirt",       "floor_tile",        "grass", "road", "sand",
                                    "snow",   "wood_floor", "wood_varnish_floor"};
/// These are merged before any record applies, as the floors are.
constexpr std::string_view overlays[]{"beach_towel", "grass_edge", "heli_pad", "metal_mesh",
                                      "rock",        "snow_edge",  "water"};
/// Each has a `hoz_` and a `ver_` type.
constexpr std::string_view wall_kinds[]{"wall", "rock_wall", "sheet_rock"};
constexpr std::string_view zombies[]{"zombie", "zombie_ranged", "zombie_crawling", "zombie_explosive"};
constexpr std::string_view weapons[]{"pistols", "saw", "ak", "shot_gun", "smg"};
/// Every level ends with these, in this order: the `hud` counts the enemies that the variant has left.
constexpr std::string_view fixtures[]{"cam", "hud", "pause_overlay"};

constexpr bool is_enemy(std::string_view type) { return has(zombies, type) || type == "zombie_bomb"; }

}  // namespace quorvash::families
