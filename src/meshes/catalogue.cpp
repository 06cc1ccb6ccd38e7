/*
 * Ties each shared model to its name, the function that builds it and its usual texture. The
 * builders are stored as pointers and are not called here, so reading the table makes no mesh.
 * Several models share a builder and differ in texture alone.
 */
#include "meshes/catalogue.hpp"

#include <array>

#include "content_names.hpp"
#include "meshes/builders.hpp"

namespace quorvash {

// A row's index equals its PropModel value: mod_tree is the fourth enumerator and stands at index
// 3. A model added to the enum needs its row at the same place here, or the rows after it no
// longer match their values.
std::span<const CatalogueEntry> catalogue() {
    using enum PropModel;
    // It has to be static, because the returned span only points at the rows; an ordinary local
    // would be gone when the caller reads them. The array's length is deduced from the list, so a
    // new row needs no count changed. Textures do not always follow the model's name: mod_bales is
    // drawn with txt_hay, and mod_round_bale with txt_bales.
    static constexpr auto entries = std::to_array<CatalogueEntry>({
        {mod_bush, "mod_bush", build_low_pyramid, Image::txt_bush},
        {mod_big_leaves, "mod_big_leaves", build_low_pyramid, Image::txt_big_leaves},
        {mod_mushroom, "mod_mushroom", build_low_pyramid, Image::txt_mushrooms},
        {mod_tree, "mod_tree", build_mod_tree, Image::txt_tree},
        {mod_cactus, "mod_cactus", build_mod_cactus, Image::txt_cactus},
        {mod_car, "mod_car", build_mod_car, Image::txt_car},
        {mod_car_2, "mod_car_2", build_mod_car_2, Image::txt_car_2},
        {mod_car_3, "mod_car_3", build_mod_car_2, Image::txt_car_3},
        {mod_light_pole, "mod_light_pole", build_mod_light_pole, Image::txt_light_pole},
        {mod_light_pole_light, "mod_light_pole_light", build_mod_light_pole_light, Image::txt_light},
        {mod_fire_hydrant, "mod_fire_hydrant", build_mod_fire_hydrant, Image::txt_red_metal},
        {mod_big_rock, "mod_big_rock", build_mod_big_rock, Image::txt_brown_rock},
        {mod_plant_potted, "mod_plant_potted", build_mod_plant_potted, Image::txt_plant_potted},
        {mod_desk, "mod_desk", build_mod_desk, Image::txt_desk},
        {mod_zombie_spawner, "mod_zombie_spawner", build_mod_zombie_spawner, Image::txt_zombie_spawner},
        {mod_broken_crate, "mod_broken_crate", build_low_pyramid, Image::txt_crate_broken},
        {mod_hay_pile, "mod_hay_pile", build_low_pyramid, Image::txt_hay_pile},
        {mod_crate, "mod_crate", build_mod_crate, Image::txt_crate},
        {mod_crate_cracked, "mod_crate_cracked", build_mod_crate, Image::txt_crate_cracked},
        {mod_metal_crate, "mod_metal_crate", build_mod_crate, Image::txt_metal_crate},
        {mod_door, "mod_door", build_mod_door, Image::txt_door},
        {mod_ground_fog, "mod_ground_fog", build_mod_ground_fog, Image::txt_fog},
        {mod_bales, "mod_bales", build_mod_bales, Image::txt_hay},
        {mod_round_bale, "mod_round_bale", build_mod_round_bale, Image::txt_bales},
        {mod_tractor, "mod_tractor", build_mod_tractor, Image::txt_tractor},
        {mod_palm_tree, "mod_palm_tree", build_mod_palm_tree, Image::txt_palm_tree},
        {mod_beach_umbrella, "mod_beach_umbrella", build_mod_beach_umbrella, Image::txt_beach_umbrella},
        {mod_cooler, "mod_cooler", build_mod_cooler, Image::txt_cooler},
        {mod_terminal, "mod_terminal", build_mod_terminal, Image::txt_terminal},
        {mod_water_raft, "mod_water_raft", build_mod_water_raft, Image::txt_water_raft},
        {mod_pine_tree, "mod_pine_tree", build_mod_pine_tree, Image::txt_pine_tree},
        {mod_bush_red_fruit, "mod_bush_red_fruit", build_low_pyramid, Image::txt_bush_red_fruit},
        {mod_road_block, "mod_road_block", build_mod_road_block, Image::txt_cement_painted},
        {mod_couch, "mod_couch", build_mod_couch, Image::txt_couch},
        {mod_tall_grass, "mod_tall_grass", build_mod_tall_grass, Image::txt_tall_grass},
        {mod_paper_on_floor, "mod_paper_on_floor", build_mod_paper_on_floor, Image::txt_paper_on_floor},
        {mod_door_floor, "mod_door_floor", build_mod_door_floor, Image::txt_floor},
    });
    return entries;
}

}  // namespace quorvash
