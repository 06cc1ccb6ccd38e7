/*
 * Keeps the ground as layers of small cells, all over one range, and turns them into records at
 * the end. Painting sets or clears codes in those layers, so a later coat overrules an earlier
 * one, while shore tiles and piers go straight into a list of finished records. Piers look at the
 * water and shores laid so far, so the order of calls matters. The last step uses the terrain up:
 * it works out trims, walls off deep water, hollows out cliffs, and cuts what is left into
 * rectangles.
 */
#include "scenes/terrain.hpp"

#include "scenes/type_families.hpp"

namespace quorvash {
namespace {

using families::Family;

constexpr std::string_view trim_types[]{"grass_edge", "snow_edge"};
constexpr std::string_view other_paints[]{"water", "deep_water", "invisible_wall", "cliff", "metal_mesh", "clear"};
constexpr float water_tile_side = 128;

// Codes start at 1 so that 0 can mean nothing: `snow_edge`, second in `trim_types`, gives 2, and
// pieces() reads it back as `types[code - 1]`. A name outside the list gets one past the last
// code, so callers must check it first.
std::uint8_t code_of(Family types, std::string_view type) {
    return static_cast<std::uint8_t>(std::ranges::find(types, type) - types.begin() + 1);
}

// Edges are rounded to the nearest grain, not outwards. Two areas that share an edge therefore
// share it here too, with neither gap nor overlap.
CellRange grains_of(const Rect& area) {
    const auto line = [](float units) { return rounded(units / Terrain::grain); };
    return {{line(area.left), line(area.top)}, {line(area.right), line(area.bottom)}};
}

Rect area_of(const CellRange& grains) {
    return Rect::at(Vec2{grains.first} * Terrain::grain, Vec2{grains.end - grains.first} * Terrain::grain);
}

// Corners are visited twice, and so is the whole of a range one cell thick, so `visit` must bear
// being repeated. A range of 3 by 3 makes 12 visits to 8 cells.
template <class Visit>
void each_on_rim(const CellRange& range, Visit visit) {
    const auto [first, end] = range;
    for (const int y : {first.y, end.y - 1}) CellRange{{first.x, y}, {end.x, y + 1}}.each(visit);
    for (const int x : {first.x, end.x - 1}) CellRange{{x, first.y}, {x + 1, end.y}}.each(visit);
}

}  // namespace

std::vector<Rect> tiles_of(const Rect& area, Cell count) {
    const Vec2 size = area.size() / Vec2{count};
    std::vector<Rect> tiles;
    CellRange{{}, count}.each([&](Cell tile) { tiles.push_back(Rect::at(area.corner() + size * Vec2{tile}, size)); });
    return tiles;
}

Cell water_tile_count(const Rect& area) {
    // Rounding up keeps a tile from being larger than 128 on either side: an area of 300 by 128
    // gets 3 by 1 tiles, each 100 wide.
    return {std::ceil(area.width() / water_tile_side), std::ceil(area.height() / water_tile_side)};
}

bool Terrain::is_paint(std::string_view name) {
    return families::has(families::floors, name) || families::has(other_paints, name);
}

// The other layers are copied from `floors` before the body paints it, so they share its range but
// not its first coat. `whole` has to be declared before them, since the range comes from it.
Terrain::Terrain(Vec2 scene_size, std::string_view floor)
    : whole{Rect::at({}, scene_size).grown(margin)},
      floors{grains_of(whole)},
      water{floors},
      deeps{floors},
      barriers{floors},
      gratings{floors},
      cliffs{floors} {
    paint(floor, whole);
}

void Terrain::paint(std::string_view name, const Rect& area) {
    const CellRange grains = grains_of(area);
    // A floor changes only its own layer: sand painted over water lies under the water until
    // `clear` takes that away.
    if (families::has(families::floors, name)) {
        floors.fill(grains, code_of(families::floors, name));
    } else if (name == "water" || name == "deep_water") {
        water.fill(grains, true);
        // Plain water also resets the deep flag, so a coat of `water` across `deep_water` makes a
        // ford.
        deeps.fill(grains, name == "deep_water");
    } else if (name == "invisible_wall") {
        barriers.fill(grains, true);
    } else if (name == "cliff") {
        cliffs.fill(grains, true);
    } else if (name == "metal_mesh") {
        gratings.fill(grains, true);
    } else {
        // Any other name ends up here as `clear`, so callers check names with is_paint() first.
        // Floors and barriers stay as they are.
        for (Layer* layer : {&water, &deeps, &gratings, &cliffs}) layer->fill(grains, false);
    }
}

void Terrain::lay_shore(const LayoutRecord& tile) {
    water.fill(grains_of(tile.area()), false);
    laid.push_back(tile);
}

bool Terrain::lay_pier(const Rect& area) {
    // Shore tiles have already taken their water out of the layer, so a pier that touches only a
    // shore has to be found through `laid`.
    const bool dry = grains_of(area).all([&](Cell at) { return !water[at]; }) &&
                     std::ranges::none_of(laid, [&](const LayoutRecord& tile) {
                         return tile.type == "water_edge" && tile.area().overlaps(area);
                     });
    // This is what makes the pier walkable, since pieces() puts a barrier on every grain still
    // marked deep. The water layer is untouched and still shows around the deck.
    deeps.fill(grains_of(area), false);
    laid.push_back(LayoutRecord::piece("wood_floor", area));
    return !dry;
}

/// A trim straddles the border, so this layer's cells stand for the corners of the grains.
Terrain::Layer Terrain::trims() const {
    Layer corners{floors.range()};
    for (const std::string& name : trimmed) {
        const std::uint8_t floor = code_of(families::floors, name);
        const std::uint8_t trim = code_of(trim_types, name + "_edge");
        Layer{floors}.take_rectangles([&](const CellRange& piece, std::uint8_t code) {
            if (code != floor) return;
            // A piece n grains wide has n + 1 corners along that side, hence the longer range.
            // Where two trimmed floors meet, the one named later takes the corner.
            each_on_rim({piece.first, piece.end + 1}, [&](Cell corner) {
                // Corner c touches the grains c - 1 and c on each axis. Clipping to the ground
                // means its outer edge does not count as another floor, and a seam between two
                // pieces of the same floor gets no trim.
                const CellRange around = CellRange{corner - 1, corner + 1}.within(floors.range());
                if (!around.all([&](Cell at) { return floors[at] == floor; })) corners.fill({corner, corner + 1}, trim);
            });
        });
    }
    return corners;
}

/// Only a cliff's rim can be reached or looked under, so the rest needs neither wall nor floor.
void Terrain::settle_cliffs() {
    // Cuts up a copy, because the callback still looks up neighbours in `cliffs`, and pieces()
    // needs the layer afterwards.
    Layer{cliffs}.take_rectangles([&](const CellRange& piece, std::uint8_t) {
        for (Layer* layer : {&floors, &water}) layer->fill({piece.first + 1, piece.end - 1}, 0);
        for (Layer* layer : {&barriers, &gratings}) layer->fill(piece, false);
        each_on_rim(piece, [&](Cell at) {
            // A rim cell with only cliff around it is just a seam between two pieces of one cliff,
            // so it is emptied like the middle. Otherwise it is a real edge and becomes a barrier.
            if (CellRange{at - 1, at + 2}.within(cliffs.range()).all([&](Cell near) { return cliffs[near]; })) {
                for (Layer* layer : {&floors, &water}) layer->set(at, 0);
            } else {
                barriers.set(at, true);
            }
        });
    });
}

std::vector<LayoutRecord> Terrain::pieces() && {
    std::vector<LayoutRecord> records = std::move(laid);
    const auto cut = [&](Layer layer, Family types, Vec2 offset = {}) {
        layer.take_rectangles([&](const CellRange& grains, std::uint8_t code) {
            records.push_back(LayoutRecord::piece(types[code - 1], area_of(grains).moved(offset)));
        });
    };
    // A flag is stored as 1, so a family of one type turns it into index 0.
    const auto cut_into = [&](Layer layer, std::string_view type) { cut(std::move(layer), {&type, 1}); };

    // Trims come first because they compare floors, and settle_cliffs() leaves holes that would
    // pass for another floor. Moving back half a grain centres each piece on the corners it stands
    // for.
    cut(trims(), trim_types, Vec2{-grain / 2});
    // Must come before settle_cliffs(), which clears the barriers inside cliffs and would
    // otherwise miss these.
    deeps.take_rectangles([&](const CellRange& grains, std::uint8_t) { barriers.fill(grains, true); });
    settle_cliffs();
    cut(std::move(floors), families::floors);
    cut_into(std::move(cliffs), "rock");
    cut_into(std::move(gratings), "metal_mesh");
    cut_into(std::move(barriers), "invisible_wall");
    water.take_rectangles([&](const CellRange& grains, std::uint8_t) {
        const Rect area = area_of(grains);
        for (const Rect& tile : tiles_of(area, water_tile_count(area))) {
            records.push_back(LayoutRecord::piece("water", tile));
        }
    });
    return records;
}

}  // namespace quorvash
