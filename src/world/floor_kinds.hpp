#pragma once

#include <array>
#include <optional>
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

    std::string_view name;
    Image texture;
    float side = 64;  ///< Of a piece at scale 1.
    Layer layer = Layer::ground;
    /// The texture repeats this often, counted from the map's corner so that it runs on however the ground is cut up.
    /// None stretches it once over each piece.
    std::optional<float> repeat = side;
    std::string_view fringe_of;  ///< The ground that this kind is the ragged edge of.
    bool natural = false;        ///< It spills over the earlier kinds beside it, and water eats into it.
};

/// Where kinds of one layer overlap, the later row covers the earlier.
inline constexpr auto floor_kinds = [] {
    using enum FloorKind::Layer;
    return std::to_array<FloorKind>({
        {.name = "grass", .texture = Image::txt_grass, .natural = true},
        {.name = "snow", .texture = Image::txt_snow, .natural = true},
        {"road", Image::txt_road, 128},
        {.name = "sand", .texture = Image::txt_sand, .natural = true},
        {.name = "dirt", .texture = Image::txt_dirt, .natural = true},
        {"cement", Image::txt_cement},
        {"floor_tile", Image::txt_floor},
        {"wood_varnish_floor", Image::txt_wood_varnish},
        {"wood_floor", Image::txt_wood_floor},
        {"heli_pad", Image::txt_heli_pad, 128, trim, std::nullopt},
        // A fringe repeats once a piece, four times as often as its ground, so its turf is painted on a tile as much
        // smaller.
        {.name = "grass_edge", .texture = Image::txt_grass_edge, .side = 16, .layer = trim, .fringe_of = "grass"},
        {.name = "snow_edge", .texture = Image::txt_snow_edge, .side = 16, .layer = trim, .fringe_of = "snow"},
        {"rock", Image::txt_rock, 64, plateau},
        {"metal_mesh", Image::txt_metal_mesh, 32, grating},
    });
}();

/// The kind's row in the table. Of two kinds of one layer, the one of the higher rank draws over the other.
inline int cover_rank(const FloorKind& kind) { return static_cast<int>(&kind - floor_kinds.data()); }

}  // namespace quorvash
