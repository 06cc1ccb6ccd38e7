#pragma once

#include "engine/graphics/mesh.hpp"

/// Meshes are in map units with z up. Unless it says otherwise, each stands on the floor around its origin, has its
/// front toward +x and is open underneath. Its texture is painted to its coordinates in studio/props/.
namespace quorvash {

// plants.cpp

/// A floating diamond that shows its texture from above: the shape of every ground plant and heap of debris.
Mesh build_low_pyramid();
Mesh build_mod_tree();
Mesh build_mod_pine_tree();
Mesh build_mod_palm_tree();
Mesh build_mod_cactus();
Mesh build_mod_plant_potted();

// vehicles.cpp

/// An estate car. Cars have no wheels, and are drawn raised.
Mesh build_mod_car();
/// A saloon, which the third car shares.
Mesh build_mod_car_2();
Mesh build_mod_tractor();

// street.cpp

Mesh build_mod_light_pole();
/// The beam under the pole's lamp, drawn unlit with the pole's transform.
Mesh build_mod_light_pole_light();
Mesh build_mod_fire_hydrant();
/// Lies along y.
Mesh build_mod_road_block();

// furniture.cpp

/// The box of the whole, the cracked and the metal crate.
Mesh build_mod_crate();
/// One of a door's two leaves.
Mesh build_mod_door();
Mesh build_mod_desk();
/// Faces +y.
Mesh build_mod_couch();
/// Faces +y.
Mesh build_mod_terminal();

// outdoors.cpp

/// Has its origin at a corner, and reaches toward +x and +y.
Mesh build_mod_big_rock();
Mesh build_mod_bales();
/// Lies along y.
Mesh build_mod_round_bale();
/// Leans toward -y.
Mesh build_mod_beach_umbrella();
Mesh build_mod_cooler();
Mesh build_mod_water_raft();
Mesh build_mod_zombie_spawner();
/// Five unit squares from the origin, lowest first, which the fog stretches over its scene and draws unlit.
Mesh build_mod_ground_fog();

// flats.cpp

Mesh build_mod_tall_grass();
Mesh build_mod_paper_on_floor();
Mesh build_mod_door_floor();

}  // namespace quorvash
