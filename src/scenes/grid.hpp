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
        cells.within(extent).each([&](Cell cell) { set(cell, value); });
    }

    /// Empties the grid in rectangles of one value, each as wide and then as tall as it can be.
    template <class Take>
    void take_rectangles(Take take) {
        extent.each([&](Cell first) {
            const T value = values[index_of(first)];
            if (value == T{}) return;
            const auto same = [&](Cell cell) { return (*this)[cell] == value; };
            Cell end = first + 1;
            while (same({end.x, first.y})) ++end.x;
            while (CellRange{{first.x, end.y}, {end.x, end.y + 1}}.all(same)) ++end.y;
            fill({first, end}, T{});
            take(CellRange{first, end}, value);
        });
    }

private:
    CellRange extent;
    std::vector<T> values;

    std::size_t index_of(Cell cell) const {
        return static_cast<std::size_t>(cell.y - extent.first.y) * (extent.end.x - extent.first.x) + cell.x -
               extent.first.x;
    }
};

}  // namespace quorvash
