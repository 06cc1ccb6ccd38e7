#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.hpp"

namespace quorvash {

class Scene;
struct FloorKind;

/// Which floor shows where, merged or not.
class GroundMap {
public:
    /// Knows only the pieces that are `wanted`.
    GroundMap(Scene& scene, const std::function<bool(const FloorKind&, const Rect&)>& wanted);

    const FloorKind* topmost_at(Vec2 point) const;

private:
    struct Patch {
        Rect area;
        const FloorKind* kind;
    };

    std::vector<Patch> patches;  ///< The topmost first.
};

}  // namespace quorvash
