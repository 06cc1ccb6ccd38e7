#pragma once

#include <functional>
#include <span>

#include "engine/graphics/mesh.hpp"

namespace quorvash {

/// A ragged, rounded band outside a border, which hides that the ground is laid out in rectangles.
struct Skirt {
    /// A line along the band, whose colour and height blend into the next one's.
    struct Hem {
        float beyond = 0;  ///< From the ragged line, outward.
        float height = 0;
        Colour colour = white;
    };

    float reach = 0;      ///< From the border to the ragged line, on average.
    float roughness = 0;  ///< How far that line jumps from point to point.
    std::span<const Hem> hems;
};

/// Appends a skirt round `areas`, which lie at `height`, wherever it `may_cover` the ground just outside them. Its
/// texture coordinates are in units.
void add_skirt(Mesh& mesh, const Skirt& skirt, std::span<const Rect> areas, float height,
               const std::function<bool(Vec2)>& may_cover);

/// From -1 to 1, in waves of unrelated lengths, so that no stretch of a border repeats another.
float meander_at(Vec2 point);

}  // namespace quorvash
