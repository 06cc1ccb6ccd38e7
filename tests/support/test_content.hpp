#pragma once

#include "engine/content/content.hpp"

namespace quorvash {

/// The game's real content, loaded once for all the tests of a program.
const Content& test_content();

}  // namespace quorvash
