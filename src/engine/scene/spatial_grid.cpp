/*
 * Files each object under every cell its box covers, so that a search looks only at the cells it
 * reaches.
 */
#include "engine/scene/spatial_grid.hpp"

namespace quorvash {

void SpatialGrid::insert(Object& object) {
    const Cells covered = cells_of(object.bounds());
    for (int y = covered.top; y <= covered.bottom; ++y) {
        for (int x = covered.left; x <= covered.right; ++x)
            cells[y * side + x].push_back({&object, covered.left, covered.top});
    }
}

// `bounds` must cover the cells the object was filed under, or entries for it stay behind.
void SpatialGrid::erase(const Object& object, const Rect& bounds) {
    const Cells covered = cells_of(bounds);
    for (int y = covered.top; y <= covered.bottom; ++y) {
        for (int x = covered.left; x <= covered.right; ++x) {
            std::erase_if(cells[y * side + x], [&](const Entry& entry) { return entry.object == &object; });
        }
    }
}

void SpatialGrid::update(Object& object, const Rect& old_bounds) {
    // Cells are 64 wide and start at -512, so an edge moving from 0 to 10 stays in cell 8 and
    // costs nothing.
    if (cells_of(old_bounds) == cells_of(object.bounds())) return;
    erase(object, old_bounds);
    insert(object);
}

}  // namespace quorvash
