#pragma once

#include <array>
#include <string_view>

#include "content_names.hpp"

namespace quorvash {

struct FloorKind {
    enum class Layer {
        ground,
        trim,     ///< Lies on the ground, which shows through its holes.
        plateau,  ///< As high as a wall, with cliffs down to the ground.
        grating,  ///< Hangs over the actors' heads.
    };
    enum class Pattern {
        from_map_corner,  ///< Runs on from piece to piece, however the ground is cut up.
        from_own_corner,  ///< Has a border or markings that belong to the piece.
        once_over_a_piece,
    };

    std::string_view name;
    Image texture;
    float side = 64;  ///< Of a piece at scale 1, and of one repeat of the texture.
    Layer layer = Layer::ground;
    Pattern pattern = Pattern::from_map_corner;
};

/// Where kinds of one layer overlap, the later row covers the earlier.
inline constexpr auto floor_kinds = [] {
    using enum FloorKind::Layer;
    using enum FloorKind::Pattern;
    return std::to_array<FloorKind>({
        {"grass", Image::txt_grass},
        {"sand", Image::txt_sand},
        {"snow", Image::txt_snow},
        {"dirt", Image::txt_dirt},
        {"cement", Image::txt_cement},
        {"road", Image::txt_road, 128},
        {"floor_tile", Image::txt_floor},
        {"wood_varnish_floor", Image::txt_wood_varnish},
        {"wood_floor", Image::txt_wood_floor},
        {"heli_pad", Image::txt_heli_pad, 128, trim, once_over_a_piece},
        {"grass_edge", Image::txt_grass_edge, 16, trim, from_own_corner},
        {"snow_edge", Image::txt_snow_edge, 16, trim, from_own_corner},
        {"rock", Image::txt_rock, 64, plateau},
        {"metal_mesh", Image::txt_metal_mesh, 32, grating},
    });
}();

}  // namespace quorvash
