/*
 * Lists set variants in ascending order, and converts between an area and a record's position and
 * scale.
 */
#include "scenes/layout_record.hpp"

#include "world/piece_sizes.hpp"

namespace quorvash {

std::vector<int> members_of(const Variants& variants) {
    std::vector<int> members;
    for (int variant = 0; variant < Play::variant_count; ++variant) {
        if (variants[variant]) members.push_back(variant);
    }
    return members;
}

// The scale is the area's size over the type's own, so the type must have a piece size; area()
// reverses this.
LayoutRecord LayoutRecord::piece(std::string_view type, const Rect& area) {
    return {.type = std::string{type}, .position = area.centre(), .scale = area.size() / piece_size(type).value()};
}

Rect LayoutRecord::area() const { return Rect::around(position, piece_size(type).value() * scale); }

}  // namespace quorvash
