/*
 * Builds the flat models, each a single level quad given by two opposite corners.
 */
#include "meshes/builders.hpp"

namespace quorvash {

Mesh build_mod_tall_grass() { return model_floor_quad({13, 13, 1}, {-13, -13, 1}); }

Mesh build_mod_paper_on_floor() { return model_floor_quad({-24, -24, 0}, {24, 24, 0}); }

Mesh build_mod_door_floor() { return model_floor_quad({-17, -17, 1}, {17, 17, 1}); }

}  // namespace quorvash
