#pragma once

/// The order in which a level is drawn, from the highest depth down. What is opaque comes first, and tall things before
/// the floors that they hide; then what can be seen through, from the ground up.
namespace quorvash::depths {

constexpr float camera = 100;
constexpr float walls = 30;
constexpr float floors = 20;
constexpr float floor_trim = 15;  ///< Edges and pads: they have holes that the floor shows through.
constexpr float litter = 12;      ///< Towels, paper, tufts of grass.
constexpr float props = 10;
constexpr float water = 5;
constexpr float jetties = 4;  ///< They cover the water by coming after it, and so hide nothing that lies on them.

// Flat sprites also lie this much lower than their own height, so these stay close to 0.
constexpr float actors = 0;
constexpr float decals = -1.2;  ///< Lifts a corpse onto a jetty.
constexpr float items = -1.7;   ///< The same for a health pack.
constexpr float shots = -1.8;
constexpr float players = -1.9;
constexpr float faded_items = -2;

constexpr float overhead = -5;
constexpr float flames = -7.5;  ///< This also lifts them over the peak of the tallest heap of hay.
constexpr float light_cones = -8;
constexpr float fog = -10;
constexpr float hud = -20;
constexpr float pause_overlay = -30;

}  // namespace quorvash::depths
