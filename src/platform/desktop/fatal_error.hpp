#pragma once

#include <string>

namespace quorvash {

/// Tells why the game cannot go on: on standard error, and in a box when there is a display. It does not wait for the
/// box to be closed. Call it once the platform is gone.
void report_fatal_error(const std::string& message);

}  // namespace quorvash
