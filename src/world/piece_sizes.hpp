#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.hpp"

namespace quorvash {

/// The size at scale 1 of a type that levels stretch over an area: a floor, a wall, a block, water, a water edge or an
/// invisible wall. Nothing for any other.
std::optional<Vec2> piece_size(std::string_view type);

}  // namespace quorvash
