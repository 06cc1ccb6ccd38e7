#pragma once

#include <glm/ext/matrix_float4x4.hpp>

#include "engine/core/math.hpp"

namespace quorvash {

using Mat4 = glm::mat4;

/// Scales, then turns about the vertical axis, then moves.
inline Mat4 placed_at(Vec3 position, float heading = 0, Vec3 scale = Vec3{1}) {
    const Vec2 axis = along(heading);
    return {glm::vec4{axis, 0, 0} * scale.x, glm::vec4{-axis.y, axis.x, 0, 0} * scale.y, glm::vec4{0, 0, scale.z, 0},
            glm::vec4{position, 1}};
}

}  // namespace quorvash
