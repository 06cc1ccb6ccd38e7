#pragma once

#include <array>
#include <string_view>

#include "content_names.hpp"
#include "engine/core/math.hpp"

namespace quorvash {

/// Kinds with the same texture merge into one model.
struct WallKind {
    std::string_view name;
    Image texture;
    Vec2 size;
    float height = 32;
    int frames = 1;
};

/// Where pieces of one height cross, the earlier row's top shows.
inline constexpr auto wall_kinds = std::to_array<WallKind>({
    {.name = "block", .texture = Image::txt_block, .size{32, 32}, .frames = 5},
    {.name = "hoz_wall", .texture = Image::txt_wall, .size{64, 16}},
    {.name = "ver_wall", .texture = Image::txt_wall, .size{16, 64}},
    {.name = "hoz_sheet_rock", .texture = Image::txt_sheet_rock, .size{64, 16}},
    {.name = "ver_sheet_rock", .texture = Image::txt_sheet_rock, .size{16, 64}},
    {.name = "hoz_rock_wall", .texture = Image::txt_rock_wall, .size{64, 16}, .height = 26},
    {.name = "ver_rock_wall", .texture = Image::txt_rock_wall, .size{16, 64}, .height = 26},
});

/// The kind's row in the table. Each rank stands a hair lower than the one before, so the lower rank's top shows.
inline int crossing_rank(const WallKind& kind) { return static_cast<int>(&kind - wall_kinds.data()); }

}  // namespace quorvash
