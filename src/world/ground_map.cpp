/*
 * Gathers the floor areas that pass the caller's filter and sorts them by falling cover rank, so
 * that a lookup can stop at the first area that contains the point.
 */
#include "world/ground_map.hpp"

#include "world/floor.hpp"
#include "world/floor_kinds.hpp"

namespace quorvash {

GroundMap::GroundMap(Scene& scene, const std::function<bool(const FloorKind&, const Rect&)>& wanted) {
    for (const Floor& floor : scene.all<Floor>()) {
        for (const Rect& area : floor.areas()) {
            if (wanted(floor.kind, area)) patches.push_back({area, &floor.kind});
        }
    }
    std::ranges::sort(patches, std::greater{}, [](const Patch& patch) { return cover_rank(*patch.kind); });
}

// Null where no wanted patch contains the point, which callers must check.
const FloorKind* GroundMap::topmost_at(Vec2 point) const {
    const auto found = std::ranges::find_if(patches, [&](const Patch& patch) { return patch.area.contains(point); });
    return found == patches.end() ? nullptr : found->kind;
}

}  // namespace quorvash
