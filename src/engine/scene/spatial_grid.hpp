#pragma once

#include <vector>

#include "engine/scene/object.hpp"

namespace quorvash {

/// Finds the objects near a place. Whatever lies beyond the grid is kept in its outermost cells.
class SpatialGrid {
public:
    void insert(Object& object);
    void erase(const Object& object, const Rect& bounds);
    void update(Object& object, const Rect& old_bounds);

    /// Visits each object whose cells `area` reaches, once, in no particular order.
    template <class Visit>
    void near(const Rect& area, Visit visit) const {
        const Cells wanted = cells_of(area);
        for (int y = wanted.top; y <= wanted.bottom; ++y) {
            for (int x = wanted.left; x <= wanted.right; ++x) {
                for (const Entry& entry : cells[y * side + x]) {
                    const bool first_shared_cell =
                        (x == wanted.left || x == entry.left) && (y == wanted.top || y == entry.top);
                    if (first_shared_cell) visit(*entry.object);
                }
            }
        }
    }

    /// Visits the objects in the cells that a line runs through; some of them more than once.
    template <class Visit>
    void near_line(Vec2 from, Vec2 to, Visit visit) const {
        const int pieces = std::min(side, 1 + static_cast<int>(glm::distance(from, to) / (2 * cell_size)));
        const Vec2 piece = (to - from) / static_cast<float>(pieces);
        const Vec2 size{std::abs(piece.x), std::abs(piece.y)};
        for (int i = 0; i < pieces; ++i) near(Rect::around(from + piece * (i + 0.5f), size), visit);
    }

private:
    static constexpr int side = 96;
    static constexpr float cell_size = 64;
    static constexpr float first_cell_at = -512;

    struct Cells {
        int left, top, right, bottom;
        bool operator==(const Cells&) const = default;
    };

    struct Entry {
        Object* object;
        int left, top;  ///< The object's first cell.
    };

    std::vector<std::vector<Entry>> cells = std::vector<std::vector<Entry>>(side * side);

    static Cells cells_of(const Rect& area) {
        const auto cell = [](float at) {
            return static_cast<int>(std::clamp((at - first_cell_at) / cell_size, 0.f, side - 1.f));
        };
        return {cell(area.left), cell(area.top), cell(area.right), cell(area.bottom)};
    }
};

}  // namespace quorvash
