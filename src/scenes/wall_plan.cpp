#include "scenes/wall_plan.hpp"

#include "scenes/type_families.hpp"

namespace quorvash {
namespace {

constexpr Cell across{1, 0};
constexpr Cell down{0, 1};
constexpr float thickness = 16;

/// Lengthens the piece that ends where this one begins, or else begins a new one.
void join(std::vector<Rect>& pieces, const Rect& next) {
    const auto before = std::find_if(pieces.rbegin(), pieces.rend(), [&](const Rect& piece) {
        return (piece.right == next.left && piece.top == next.top) ||
               (piece.bottom == next.top && piece.left == next.left);
    });
    if (before == pieces.rend()) return pieces.push_back(next);
    before->right = next.right;
    before->bottom = next.bottom;
}

}  // namespace

float WallPlan::door_angle(Cell cell) const {
    const auto walls = [&](Cell axis) {
        return links(cell, axis) * 2 - (cells[cell - axis] == post) - (cells[cell + axis] == post);
    };
    return walls(down) > walls(across) ? 90 : 0;
}

std::vector<LayoutRecord> WallPlan::pieces() const {
    std::vector<LayoutRecord> records;
    for (const std::string_view kind : families::wall_kinds) {
        std::vector<Rect> horizontal;
        std::vector<Rect> vertical;
        cells.range().each([&](Cell cell) {
            if (cells[cell] != kind) return;
            const Rect whole = Rect::around(centre_of_cell(cell), Vec2{cell_side});
            const Rect core = Rect::around(whole.centre(), Vec2{thickness});
            const bool upright = links(cell, down) > 0;
            if (upright && links(cell, across) == 0) {
                return join(vertical, {core.left, whole.top, core.right, whole.bottom});
            }

            // A junction's middle belongs to the horizontal piece. A free end fills its cell, so gaps are whole cells.
            join(horizontal, {upright && !built(cell - across) ? core.left : whole.left, core.top,
                              upright && !built(cell + across) ? core.right : whole.right, core.bottom});
            if (built(cell - down)) join(vertical, {core.left, whole.top, core.right, core.top});
            if (built(cell + down)) join(vertical, {core.left, core.bottom, core.right, whole.bottom});
        });

        // Only a horizontal piece builds its kind's model, and stretched it looks no different.
        if (horizontal.empty() && !vertical.empty()) {
            horizontal.push_back(vertical.back());
            vertical.pop_back();
        }
        for (const Rect& area : horizontal) records.push_back(LayoutRecord::piece("hoz_" + std::string{kind}, area));
        for (const Rect& area : vertical) records.push_back(LayoutRecord::piece("ver_" + std::string{kind}, area));
    }
    return records;
}

}  // namespace quorvash
