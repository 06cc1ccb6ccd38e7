#pragma once

#include "bench/timings.hpp"

namespace quorvash {

/// The real program from its launch until its first frame is on the screen, against the bare window from its launch
/// until it is open.
Comparison time_launches();

/// The peak resident memory of each, in mebibytes.
double bare_window_memory();
double fight_memory();

/// The option that makes this program play the fights, print a line and wait to be measured.
inline constexpr const char* be_measured = "--be-measured";

}  // namespace quorvash
