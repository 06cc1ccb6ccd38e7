#pragma once

#include <span>
#include <string_view>

#include "engine/content/ids.hpp"
#include "engine/graphics/mesh.hpp"

namespace quorvash {

/// The models that every level shares.
// clang-format off
enum class PropModel {
    mod_bush, mod_big_leaves, mod_mushroom, mod_tree, mod_cactus, mod_car, mod_car_2, mod_car_3, mod_light_pole,
    mod_light_pole_light, mod_fire_hydrant, mod_big_rock, mod_plant_potted, mod_desk, mod_zombie_spawner,
    mod_broken_crate, mod_hay_pile, mod_crate, mod_crate_cracked, mod_metal_crate, mod_door, mod_ground_fog, mod_bales,
    mod_round_bale, mod_tractor, mod_palm_tree, mod_beach_umbrella, mod_cooler, mod_terminal, mod_water_raft,
    mod_pine_tree, mod_bush_red_fruit, mod_road_block, mod_couch, mod_tall_grass, mod_paper_on_floor, mod_door_floor,
};
// clang-format on

struct CatalogueEntry {
    PropModel model;
    std::string_view name;
    Mesh (*build)();
    Image texture;  ///< The one that it is usually drawn with.
};

/// Every model, in the order of PropModel.
std::span<const CatalogueEntry> catalogue();

}  // namespace quorvash
