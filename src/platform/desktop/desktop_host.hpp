#pragma once

#include "engine/platform/host.hpp"

namespace quorvash {

/// The system that this build of the game is for.
Host desktop_host();

}  // namespace quorvash
