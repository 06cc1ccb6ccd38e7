#pragma once

#include <cstdint>

#include "scenes/grid.hpp"
#include "scenes/layout_record.hpp"

namespace quorvash {

/// A level's ground, painted coat over coat and then cut into pieces, so that no two at one height overlap.
class Terrain {
public:
    /// How far it runs past the scene: further than any camera sees.
    static constexpr float margin = 800;
    /// Half a cell, so that a floor can end under a wall.
    static constexpr float grain = cell_side / 2;

    static bool is_paint(std::string_view name);

    Terrain(Vec2 scene_size, std::string_view floor);

    const Rect& area() const { return whole; }

    void paint(std::string_view name, const Rect& area);
    /// Tufts of grass or clumps of snow wherever that floor meets another.
    void trim(std::string_view floor) { trimmed.emplace_back(floor); }
    /// Takes the water away for a tile of `water_edge`.
    void lay_shore(const LayoutRecord& tile);
    /// A wooden floor that can be walked on over deep water. False when there is no water for it to stand in.
    [[nodiscard]] bool lay_pier(const Rect& area);

    std::vector<LayoutRecord> pieces() &&;

private:
    /// A flag, or one more than an index into a list of types.
    using Layer = Grid<std::uint8_t>;

    Rect whole;
    Layer floors;
    Layer water;
    Layer deeps;
    Layer barriers;
    Layer gratings;
    Layer cliffs;
    std::vector<std::string> trimmed;
    std::vector<LayoutRecord> laid;

    Layer trims() const;
    void settle_cliffs();
};

/// An area cut into equal tiles.
std::vector<Rect> tiles_of(const Rect& area, Cell count);
/// How many tiles of water suit an area, since each shows its picture once.
Cell water_tile_count(const Rect& area);

}  // namespace quorvash
