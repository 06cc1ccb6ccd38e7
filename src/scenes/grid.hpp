/*
 * Stores one value per cell of a rectangular range in a row-by-row vector, with cell coordinates
 * that may start anywhere. Reading and filling clip themselves to the range, whereas a single
 * write relies on its caller to stay inside. Taking rectangles merges neighbouring cells of equal
 * value into larger areas and uses up the grid on the way.
 */
#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace quorvash {

using Cell = glm::ivec2;

/// Cells from `first` up to, but without, `end`.
struct CellRange {
    Cell first{};
    Cell end{};

    template <class Visit>
    void each(Visit visit) const {
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) visit(Cell{x, y});
        }
    }

    template <class Test>
    bool all(Test test) const {
        bool holds = true;
        each([&](Cell cell) { holds = holds && test(cell); });
        return holds;
    }

    bool contains(Cell cell) const {
        return first.x <= cell.x && cell.x < end.x && first.y <= cell.y && cell.y < end.y;
    }

    // Ranges that do not overlap give an end at or below `first` on some axis, which visiting and
    // filling treat as empty.
    CellRange within(const CellRange& other) const {
        return {{std::max(first.x, other.first.x), std::max(first.y, other.first.y)},
                {std::min(end.x, other.end.x), std::min(end.y, other.end.y)}};
    }
};

/// A value for each cell of a range. `T{}` means an empty cell, and is what lies beyond the range.
template <class T>
class Grid {
public:
    explicit Grid(const CellRange& range)
        : extent{range},
          values(static_cast<std::size_t>(range.end.x - range.first.x) * (range.end.y - range.first.y)) {}

    const CellRange& range() const { return extent; }

    T operator[](Cell cell) const { return extent.contains(cell) ? values[index_of(cell)] : T{}; }
    void set(Cell cell, T value) { values[index_of(cell)] = value; }
    void fill(const CellRange& cells, T value) {
        const auto [first, end] = cells.within(extent);
        for (int y = first.y; y < end.y && first.x < end.x; ++y) {
            std::fill_n(values.data() + index_of({first.x, y}), end.x - first.x, value);
        }
    }

    /// Empties the grid in rectangles of one value, each as wide and then as tall as it can be.
    template <class Take>
    void take_rectangles(Take take) {
        const auto used = [](T value) { return value != T{}; };
        const int width = extent.end.x - extent.first.x;
        // Everything before `next` is already empty, so each search can resume there instead of at
        // the beginning.
        for (auto next = values.begin(); (next = std::find_if(next, values.end(), used)) != values.end();) {
            const T value = *next;
            const auto index = static_cast<int>(next - values.begin());
            const Cell first = extent.first + Cell{index % width, index / width};
            // Both sides start at 1. The bounds are tested before the values, so neither loop
            // reads past the range, and a lower row joins only if it repeats the whole width.
            Cell size{1};
            while (first.x + size.x < extent.end.x && next[size.x] == value) ++size.x;
            while (first.y + size.y < extent.end.y && std::equal(next, next + size.x, next + size.y * width)) ++size.y;
            fill({first, first + size}, T{});
            take(CellRange{first, first + size}, value);
        }
    }

private:
    CellRange extent;
    std::vector<T> values;

    std::size_t index_of(Cell cell) const {
        // For a range that starts at (2, 3) and is 4 cells wide, cell (4, 5) gives 2 * 4 + 2 = 10.
        return static_cast<std::size_t>(cell.y - extent.first.y) * (extent.end.x - extent.first.x) + cell.x -
               extent.first.x;
    }
};

}  // namespace quorvash
