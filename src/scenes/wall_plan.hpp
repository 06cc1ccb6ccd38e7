#pragma once

#include "scenes/grid.hpp"
#include "scenes/layout_record.hpp"

namespace quorvash {

/// Joins a plan's wall cells into long pieces that run along the cells' centre lines, with no gap and no overlap.
class WallPlan {
public:
    explicit WallPlan(Cell size) : cells{{{}, size}} {}

    void add_wall(Cell cell, std::string_view kind) { cells.set(cell, kind); }
    /// A door, a block or a cliff: what the walls beside it reach out to.
    void add_post(Cell cell) { cells.set(cell, post); }

    /// The angle that puts a door in line with its wall.
    float door_angle(Cell cell) const;

    std::vector<LayoutRecord> pieces() const;

private:
    static constexpr std::string_view post = "post";

    Grid<std::string_view> cells;

    bool built(Cell cell) const { return !cells[cell].empty(); }
    int links(Cell cell, Cell axis) const { return built(cell - axis) + built(cell + axis); }
};

}  // namespace quorvash
