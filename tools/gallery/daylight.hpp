#pragma once

#include "engine/graphics/lights.hpp"

namespace quorvash {

/// For the pictures that are not taken through the game's own camera.
inline Lights daylight() {
    return {Colour{48, 48, 48}, {Light::directional({1, 1, -1}, white), Light::directional({-1, -1, -1}, white)}};
}

}  // namespace quorvash
