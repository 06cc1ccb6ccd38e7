#pragma once

#include "engine/platform/host.hpp"
#include "engine/platform/input_snapshot.hpp"

namespace quorvash {

/// Keys that only Android reports, by its codes. They share none with a Key: pressing 1 must not count as Back.
enum class AndroidKey { back = 4, menu = 82, keypad_enter = 160 };

/// The code under which a system reports a key.
int key_code(Key key, Os os);

}  // namespace quorvash
