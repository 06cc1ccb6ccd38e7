/*
 * Holds the table of props and the functions that work out their model scales. A row names a
 * model, a texture, a footprint and a way to choose the heading, and may point to a sizing
 * function, which `Prop` calls once on creation with the placed scale and a source of chance. The
 * functions either follow the placed scale or ignore it and draw a size of their own.
 */
#include "world/prop_kinds.hpp"

#include <array>

#include "content_names.hpp"
#include "engine/core/random.hpp"

namespace quorvash {
namespace {

// A crate placed at scale 2 by 3 gets a model scale of (2, 3, 2).
Vec3 as_high_as_wide(Vec2 placed, Random&) { return {placed, placed.x}; }
// A rock placed at scale 2 by 3 gets a model scale of (2, 3, 3).
Vec3 as_high_as_deep(Vec2 placed, Random&) { return {placed, placed.y}; }
// However far a road block is stretched over the ground, its height stays at scale 1.
Vec3 of_fixed_height(Vec2 placed, Random&) { return {placed, 1}; }
// From 2.2 to 3, the same along the three axes. The placed scale is ignored, and the footprint
// does not follow this size.
Vec3 cactus_size(Vec2, Random& random) { return Vec3{2.2f + random.real(0.8)}; }
Vec3 tall_tree_size(Vec2, Random& random) { return Vec3{3 + random.real(0.2)}; }
// From 1.1 to 3, a far wider spread than the tall trees' 3 to 3.2.
Vec3 leafy_tree_size(Vec2, Random& random) { return Vec3{1.1f + random.real(1.9)}; }
Vec3 bush_size(Vec2, Random& random) { return Vec3{2 * (1 + random.real(0.3))}; }
// Takes a bush's size, 2 to 2.6, and flattens it to a quarter: a draw of 2.4 gives (2.4, 2.4,
// 0.6).
Vec3 mushroom_size(Vec2 placed, Random& random) { return bush_size(placed, random) * Vec3{1, 1, 0.25}; }
// One draw serves both directions across the ground, so a tuft stays as wide as it is deep, from 1
// to 3.
Vec3 tuft_size(Vec2, Random& random) { return {Vec2{1 + random.real(2)}, 1}; }
/// The wind alone gives it its width.
Vec3 umbrella_size(Vec2, Random&) { return {0, 0, 1}; }

Shape box(float length, float width) { return Shape::box(Vec2{length, width}); }
Shape disc(float diameter) { return Shape::circle(diameter); }

}  // namespace

// The table is built on the first call and lives until the program ends, so the span and
// references to its rows stay valid. A solid row with a skewed heading must respect `prop_leeway`:
// a corner moves by about half the diagonal times the angle in radians. The car's 80 by 40 box
// gives 44.7 * 0.087, or 3.9, just under the limit of 4.
std::span<const PropKind> prop_kinds() {
    using enum PropModel;
    using enum Image;
    using enum PropKind::Body;
    using Heading = PropKind::Heading;
    // Rows without field names follow the order of `PropKind`'s fields, so this default is spelled
    // out where a row must reach the skew after it, as the couch does.
    constexpr Heading placed = Heading::placed_angle;
    constexpr Heading any = Heading::random_or_given;

    // clang-format off
    static const auto kinds = std::to_array<PropKind>({
        {"bales",        mod_bales,        txt_hay,            solid, box(62, 26)},
        {"round_bale",   mod_round_bale,   txt_bales,          solid, box(38, 40)},
        {"terminal",     mod_terminal,     txt_terminal,       solid, box(48, 27)},
        {"couch",        mod_couch,        txt_couch,          solid, box(64, 27), placed, 1},
        {"desk",         mod_desk,         txt_desk,           solid, box(44, 26), placed, 1},
        {"tractor",      mod_tractor,      txt_tractor,        solid, box(88, 48), placed, 2},
        {"fire_hydrant", mod_fire_hydrant, txt_red_metal,      solid, disc(14),    Heading::direction},
        {"light_pole",   mod_light_pole,   txt_light_pole,     solid, disc(18),    Heading::direction},
        {"potted_plant", mod_plant_potted, txt_plant_potted,   solid, disc(18),    Heading::random},
        {"cactus",       mod_cactus,       txt_cactus,         solid, disc(18),    any, 0, cactus_size},

        {"big_leaves",         mod_big_leaves,     txt_big_leaves,     passable, disc(84), any, 0, bush_size},
        {"bush",               mod_bush,           txt_bush,           passable, disc(84), any, 0, bush_size},
        {"bush_red_fruit",     mod_bush_red_fruit, txt_bush_red_fruit, passable, disc(84), any, 0, bush_size},
        {"bush_yellow_flower", mod_bush_red_fruit, txt_yellow_flower,  passable, disc(84), any, 0, bush_size},
        {"mushrooms",          mod_mushroom,       txt_mushrooms,      passable, disc(84), any, 0, mushroom_size},
        {"cooler",             mod_cooler,         txt_cooler,         passable, box(10, 18)},

        {.name = "car", .model = mod_car, .texture = txt_car, .body = solid, .footprint = box(80, 40),
         .askew = 5, .height = 5},
        {.name = "big_rock", .model = mod_big_rock, .texture = txt_brown_rock, .body = solid,
         .footprint = Shape::box(Rect{0, 0, 158, 104}), .sizing = as_high_as_deep, .stretches = true},
        {.name = "metal_crate", .model = mod_metal_crate, .texture = txt_metal_crate, .body = solid,
         .footprint = box(32, 32), .heading = Heading::none, .sizing = as_high_as_wide, .stretches = true},
        {.name = "road_block", .model = mod_road_block, .texture = txt_cement_painted, .body = solid,
         .footprint = box(14, 44), .askew = 3, .sizing = of_fixed_height, .stretches = true},

        {.name = "tree", .model = mod_tree, .texture = txt_tree, .body = solid, .footprint = disc(16),
         .heading = any, .sizing = leafy_tree_size, .sways = true},
        {.name = "palm_tree", .model = mod_palm_tree, .texture = txt_palm_tree, .body = solid, .footprint = disc(16),
         .heading = any, .sizing = tall_tree_size, .sways = true},
        {.name = "pine_tree", .model = mod_pine_tree, .texture = txt_pine_tree, .body = solid, .footprint = disc(16),
         .heading = any, .sizing = tall_tree_size, .sways = true},
        {.name = "beach_umbrella", .model = mod_beach_umbrella, .texture = txt_beach_umbrella, .body = passable,
         .footprint = disc(80), .heading = any, .sizing = umbrella_size, .sways = true},

        {.name = "water_raft", .model = mod_water_raft, .texture = txt_water_raft, .body = passable,
         .footprint = disc(35), .heading = Heading::random, .height = 5},
        {.name = "paper_on_floor", .model = mod_paper_on_floor, .texture = txt_paper_on_floor, .body = flat,
         .footprint = disc(68), .heading = any, .height = 1},
        {.name = "toll_grass", .model = mod_tall_grass, .texture = txt_tall_grass, .body = flat,
         .footprint = disc(80), .heading = any, .sizing = tuft_size, .extra_height = 6},
    });
    // clang-format on
    return kinds;
}

}  // namespace quorvash
