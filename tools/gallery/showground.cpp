/*
 * Builds a map of six yards, two across and three down, 1280 by 1152 in all. Each yard has its own
 * function, which gets a Yard that has already laid the ground and then places things by
 * coordinates counted from the yard's corner. The pieces all end up in one Layout. showground adds
 * the player and the objects that a playable level needs.
 */
#include "gallery/showground.hpp"

#include "driver/driver.hpp"
#include "world/piece_sizes.hpp"

namespace quorvash {
namespace {

constexpr Vec2 yard_size{640, 384};

/// Places things from a yard's top left corner.
class Yard {
public:
    // The yard centred on (320, 960) gets its corner at (0, 768). The ground goes in first, ahead
    // of the yard's other pieces.
    Yard(Layout& layout, const ShowgroundYard& yard, std::string_view ground)
        : layout{layout}, corner{yard.centre - yard_size / 2.f} {
        cover(ground, Rect::at({}, yard_size));
    }

    // The reference points into layout.placed and holds only until the next put, which may move
    // the whole vector. Change the placement at once, as cover does.
    Placement& put(std::string_view type, Vec2 at, float heading = 0) {
        Placement& placed =
            layout.placed.emplace_back(Placement{game_data().types.factory(type), corner + at, heading});
        // The heading also becomes the object's direction, through set_up. A caller who assigns
        // set_up afterwards replaces this.
        if (heading != 0) placed.set_up = [heading](Object& object) { object.direction = heading; };
        return placed;
    }

    void cover(std::string_view type, const Rect& area) {
        // Stretches one piece over the area. The road from (0, 128) to (640, 256) is put at (320,
        // 192), and a piece of 64 by 64 would be scaled by 10 and 2. The type must have a known
        // size.
        put(type, area.centre()).scale = area.size() / piece_size(type).value();
    }

    void row(Vec2 first, float spacing, std::initializer_list<std::string_view> types) {
        // exchange hands over the present place and moves on by the spacing: three things from x =
        // 80 at a spacing of 40 stand at 80, 120 and 160.
        for (const std::string_view type : types) put(type, std::exchange(first, first + Vec2{spacing, 0}));
    }

private:
    Layout& layout;
    Vec2 corner;
};

// The Yard is a copy, but its reference still leads to the caller's layout.
void indoors(Yard yard) {
    yard.cover("wood_varnish_floor", {384, 32, 608, 352});
    yard.cover("hoz_wall", {32, 32, 384, 48});
    yard.cover("ver_wall", {32, 32, 48, 352});
    yard.cover("hoz_wall", {32, 336, 384, 352});
    yard.cover("hoz_sheet_rock", {368, 32, 608, 48});
    yard.cover("hoz_sheet_rock", {368, 336, 608, 352});
    yard.cover("ver_sheet_rock", {592, 32, 608, 352});
    // This piece and the next leave a gap from y = 176 to 208, and the door stands in its middle.
    yard.cover("ver_sheet_rock", {376, 32, 392, 176});
    yard.cover("ver_sheet_rock", {376, 208, 392, 352});
    yard.put("door", {384, 192}, 90);
    yard.cover("block", {96, 96, 160, 128});
    yard.cover("metal_mesh", {192, 32, 256, 352});
    yard.row({80, 304}, 40, {"crate", "metal_crate", "block"});
    yard.row({320, 68}, 112, {"terminal", "desk", "couch"});
    yard.row({440, 290}, 44, {"paper_on_floor", "paper_on_floor"});
    yard.put("potted_plant", {560, 300});
}

void street(Yard yard) {
    yard.cover("road", {0, 128, 640, 256});
    yard.put("heli_pad", {540, 300});
    yard.row({80, 160}, 110, {"car", "car"});
    yard.put("car", {470, 210}, 30);
    yard.put("light_pole", {400, 110}, 270);
    yard.put("light_pole", {200, 275}, 90);
    yard.put("fire_hydrant", {320, 110});
    yard.put("road_block", {590, 160});
    yard.put("road_block", {330, 280}, 90);
}

void farm(Yard yard) {
    yard.cover("dirt", {256, 128, 640, 384});
    // The edges are 16 wide and centred on the top and left sides of the dirt. Its other two sides
    // end with the yard and need none.
    yard.cover("grass_edge", {248, 120, 640, 136});
    yard.cover("grass_edge", {248, 136, 264, 384});
    yard.row({70, 70}, 80, {"bush", "bush_red_fruit", "bush_yellow_flower", "big_leaves", "mushrooms"});
    yard.row({80, 280}, 100, {"tree", "tree"});
    yard.row({70, 160}, 30, {"toll_grass", "toll_grass", "toll_grass"});
    yard.row({340, 290}, 100, {"bales", "round_bale", "tractor"});
}

void beach(Yard yard) {
    // Ten pieces, at x = 32, 96 and so on up to 608, fill the width of 640.
    for (float x = 32; x < yard_size.x; x += 64) {
        // Only the direction is set here: the placement keeps a heading of 0, which put with a
        // heading of 90 would not do.
        yard.put("water_edge", {x, 256}).set_up = [](Object& edge) { edge.direction = 90; };
        yard.put("water", {x, 320});
    }
    yard.cover("wood_floor", {448, 192, 512, 352});
    yard.row({80, 90}, 480, {"palm_tree", "palm_tree"});
    yard.row({160, 160}, 40, {"beach_towel", "beach_towel", "cooler"});
    yard.row({380, 100}, 44, {"beach_towel", "beach_umbrella", "beach_towel"});
    yard.put("water_raft", {220, 310});
}

void snow(Yard yard) {
    yard.cover("road", {0, 128, 384, 256});
    // The road stops at x = 384 inside the yard, so it gets an edge there as well as along both
    // sides.
    yard.cover("snow_edge", {0, 120, 392, 136});
    yard.cover("snow_edge", {0, 248, 392, 264});
    yard.cover("snow_edge", {376, 136, 392, 248});
    yard.cover("rock", {448, 32, 640, 288});
    yard.cover("hoz_rock_wall", {432, 288, 640, 304});
    yard.cover("ver_rock_wall", {432, 128, 448, 304});
    yard.row({80, 70}, 110, {"pine_tree", "pine_tree", "pine_tree"});
}

void desert(Yard yard) {
    yard.put("big_rock", {40, 40});
    yard.put("big_rock", {400, 330}, 20).scale = Vec2{0.5};
    yard.row({120, 280}, 70, {"cactus", "cactus", "cactus"});
    yard.put("spawner", {480, 130});
}

}  // namespace

Layout showground_scenery() {
    Layout layout{.size = yard_size * Vec2{2, 3}};
    // The index has to match the order of showground_yards, since the function's coordinates are
    // meant for that yard's place.
    indoors({layout, showground_yards[0], "floor_tile"});
    street({layout, showground_yards[1], "cement"});
    farm({layout, showground_yards[2], "grass"});
    beach({layout, showground_yards[3], "sand"});
    snow({layout, showground_yards[4], "snow"});
    desert({layout, showground_yards[5], "sand"});
    return layout;
}

Layout showground() {
    Layout layout = showground_scenery();
    // These are placed straight in the layout, by the map's coordinates, all at the centre of the
    // indoor yard.
    for (const std::string_view type : {"player", "cam", "hud", "pause_overlay"}) {
        layout.placed.push_back({game_data().types.factory(type), showground_yards[0].centre});
    }
    return layout;
}

}  // namespace quorvash
