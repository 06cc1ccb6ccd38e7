#pragma once

#include "bench/timings.hpp"

namespace quorvash {

/// One step with 1,000 zombies that chase the player, against one with 100 at the same density.
Comparison time_crowds();

}  // namespace quorvash
