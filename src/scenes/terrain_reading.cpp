/*
 * Reads a level's ground from its tables and paints it onto a Terrain, from the lowest coat to the
 * highest. The base is the floor, then the surroundings, then a plan drawn in characters. The top
 * is a list of coats, applied in the order written, followed by the floors to trim. Each value is
 * checked before it is used, and a bad one ends the reading with an error that points at its node
 * or line.
 */
#include "scenes/terrain_reading.hpp"

#include <fmt/format.h>

#include "engine/content/content_error.hpp"
#include "scenes/character_plan.hpp"
#include "scenes/record_reading.hpp"
#include "scenes/type_families.hpp"

namespace quorvash {

using namespace record_reading;
using namespace toml_reading;

namespace {

/// In the order of their headings: 0, 90, 180, 270.
constexpr std::string_view sides[]{"east", "north", "west", "south"};
constexpr std::string_view trimmed_floors[]{"grass", "snow"};
constexpr int most_shore_tiles = 200;

std::string one_of(families::Family names, const toml::node& node) {
    if (!families::has(names, as_text(node))) fail(node, fmt::format("one of {} is expected", fmt::join(names, ", ")));
    return as_text(node);
}

std::string read_paint(const toml::node& node) {
    if (!Terrain::is_paint(as_text(node))) fail(node, fmt::format("'{}' cannot be painted", as_text(node)));
    return as_text(node);
}

// Shrinking the terrain's area by its margin gives back the scene. The top and bottom strips run
// the full width and the side strips only fill the height between them, so the scene itself is not
// touched.
void paint_outside(Terrain& terrain, std::string_view paint) {
    const Rect& all = terrain.area();
    const Rect scene = all.grown(-Terrain::margin);
    terrain.paint(paint, {all.left, all.top, all.right, scene.top});
    terrain.paint(paint, {all.left, scene.bottom, all.right, all.bottom});
    terrain.paint(paint, {all.left, scene.top, scene.left, scene.bottom});
    terrain.paint(paint, {scene.right, scene.top, all.right, scene.bottom});
}

void paint_plan(Terrain& terrain, const toml::node& node, const toml::table& legend, int columns) {
    for (const auto& [symbol, cell, line] : CharacterPlan::read(node, columns).marks) {
        // `get` returns null for a missing key, so this has to come before the dereference below.
        if (!legend.contains(symbol)) {
            throw ContentError{*node.source().path, line,
                               fmt::format("'{}' at ({}, {}) is not in the ground's legend", symbol, cell.x, cell.y)};
        }
        // A symbol covers one whole cell, which is 2 by 2 grains.
        terrain.paint(read_paint(*legend.get(symbol)), Rect::around(centre_of_cell(cell), Vec2{cell_side}));
    }
}

void lay_shore(Terrain& terrain, const toml::table& coat, const Rect& area) {
    allow_only(coat, {"paint", "cells", "room", "land", "direction", "tiles"});
    std::optional<float> direction;
    float heading = 0;
    if (const auto* given = coat.get("direction")) {
        // With `direction` the tiles keep angle 0 and carry the direction instead. The heading
        // then only decides which way the shore is divided, and `land` is not required.
        direction = heading = as_number(*given);
    } else {
        // The index times 90 is the heading: `west` is at index 2, so 180.
        heading = 90.f * (std::ranges::find(sides, one_of(sides, required(coat, "land"))) - std::begin(sides));
    }

    // Land to the north or south means a shore that runs along x, so the tiles are counted on axis
    // 0. The comparison is exact: a direction of 45 divides along y.
    const int along_shore = heading == 90 || heading == 270 ? 0 : 1;
    const auto* tiles = coat.get("tiles");
    Cell count{1};
    // The other axis keeps its count of 1, so each tile reaches across the full depth of the area.
    count[along_shore] = tiles ? as_whole(*tiles, 1, most_shore_tiles) : water_tile_count(area)[along_shore];
    for (const Rect& place : tiles_of(area, count)) {
        LayoutRecord tile = LayoutRecord::piece("water_edge", place);
        tile.angle = direction ? 0 : heading;
        tile.direction = direction;
        terrain.lay_shore(tile);
    }
}

void paint_coat(Terrain& terrain, const toml::table& coat) {
    const Rect& all = terrain.area();
    const Rect asked = read_area(coat);
    if (!asked.overlaps(all)) fail(coat, "this lies too far from the scene to be seen");
    // Clipped before anything is divided, so a shore's tiles are counted and sized from the part
    // inside the terrain alone.
    const Rect area{std::max(asked.left, all.left), std::max(asked.top, all.top), std::min(asked.right, all.right),
                    std::min(asked.bottom, all.bottom)};

    const toml::node& paint = required(coat, "paint");
    // `water_edge` and `pier` are not paints, and read_paint() would refuse them, so both are
    // picked out before it. A shore also allows more keys, which is why it leaves before the check
    // below.
    if (as_text(paint) == "water_edge") return lay_shore(terrain, coat, area);
    allow_only(coat, {"paint", "cells", "room"});
    if (as_text(paint) != "pier") return terrain.paint(read_paint(paint), area);
    if (!terrain.lay_pier(area)) fail(coat, "a pier must reach water that was painted before it");
}

}  // namespace

Terrain read_base_terrain(const toml::table& level, Cell size) {
    Terrain terrain{Vec2{size} * cell_side, one_of(families::floors, required(level, "floor"))};
    if (const auto* outside = level.get("outside")) paint_outside(terrain, read_paint(*outside));
    if (const auto* plan = level.get("ground_plan")) {
        paint_plan(terrain, *plan, as_table(required(level, "ground_legend")), size.x);
    }
    return terrain;
}

void read_top_terrain(const toml::table& level, Terrain& terrain) {
    for (const toml::node& coat : list_in(level, "ground")) paint_coat(terrain, as_table(coat));
    std::vector<std::string> trimmed;
    for (const toml::node& floor : list_in(level, "edges")) {
        // Each trim goes over the whole ground, so a name said twice would only cost time.
        if (std::ranges::find(trimmed, one_of(trimmed_floors, floor)) != trimmed.end()) {
            fail(floor, fmt::format("'{}' is in 'edges' twice", as_text(floor)));
        }
        // Only the name is noted here. The trims are worked out in Terrain::pieces(), from the
        // floors as they are then.
        terrain.trim(trimmed.emplace_back(as_text(floor)));
    }
}

}  // namespace quorvash
