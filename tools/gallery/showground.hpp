#pragma once

#include <array>
#include <string_view>

#include "engine/scene/layout.hpp"

namespace quorvash {

struct ShowgroundYard {
    std::string_view name;
    Vec2 centre;
};

inline constexpr std::array weather_names{"midday", "fog", "night"};

/// Each fills a view.
inline constexpr std::array<ShowgroundYard, 6> showground_yards{{
    {"indoors", {320, 192}},
    {"street", {960, 192}},
    {"farm", {320, 576}},
    {"beach", {960, 576}},
    {"snow", {320, 960}},
    {"desert", {960, 960}},
}};

/// Every floor, wall and prop.
Layout showground_scenery();
/// The same as a level.
Layout showground();

}  // namespace quorvash
