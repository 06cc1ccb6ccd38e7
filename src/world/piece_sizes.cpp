/*
 * Finds a type's size by comparing its name with the floor table, then the wall table, then the
 * water and invisible wall names; the first match wins.
 */
#include "world/piece_sizes.hpp"

#include "world/floor_kinds.hpp"
#include "world/invisible_wall.hpp"
#include "world/wall_kinds.hpp"
#include "world/water.hpp"

namespace quorvash {

std::optional<Vec2> piece_size(std::string_view type) {
    for (const FloorKind& kind : floor_kinds) {
        if (kind.name == type) return Vec2{kind.side};
    }
    for (const WallKind& kind : wall_kinds) {
        if (kind.name == type) return kind.size;
    }
    if (type == "water" || type == "water_edge") return Vec2{WaterSurface::side};
    if (type == "invisible_wall") return Vec2{InvisibleWall::side};
    return std::nullopt;
}

}  // namespace quorvash
