#pragma once

#include <span>
#include <string_view>

#include "engine/core/shape.hpp"
#include "meshes/catalogue.hpp"

namespace quorvash {

class Random;

/// Chance never changes the size of a solid prop's shape, and the turn that it adds to a placed angle moves no corner
/// further than this (a car's, the worst; a road block's stays within it up to scale 3). Levels that leave this much
/// to spare are walkable every time.
constexpr float prop_leeway = 4;

struct PropKind {
    enum class Heading {
        placed_angle,     ///< Give or take `askew`.
        direction,        ///< The level's.
        random_or_given,  ///< The level's, if it gives a direction.
        random,
        none,
    };
    enum class Body {
        solid,
        passable,
        flat,  ///< Passable, and lies under everything that stands.
    };
    /// The model's scale, from the prop's placed scale or by chance.
    using Sizing = Vec3 (*)(Vec2 placed, Random& random);

    std::string_view name;
    PropModel model;
    Image texture;
    Body body;
    /// What blocks the way; of a passable prop, what it covers at most, so that it is not culled while in sight.
    Shape footprint;
    Heading heading = Heading::placed_angle;
    float askew = 0;
    Sizing sizing = nullptr;  ///< None is 1.
    bool stretches = false;   ///< The placed scale applies to its footprint too.
    bool sways = false;       ///< The wind, which is about 1, adds to its scale across the map.
    float height = 0;
    float extra_height = 0;  ///< Up to this much more, by chance.
};

std::span<const PropKind> prop_kinds();

}  // namespace quorvash
