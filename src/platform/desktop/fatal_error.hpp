#pragma once

#include <string>

namespace quorvash {

/// Tells why the game cannot go on: on standard error, and then as `show_fatal_error` does. Call it once the platform
/// is gone.
void report_fatal_error(const std::string& message);

/// Each system's own way. On Linux a box shows the message when there is a display, and the game exits without waiting
/// for it to be closed. On Windows the message is added to a log in the user's folder of the game, and a box shows it
/// with the log's place: the program ends when the player closes it, as a Windows program does.
void show_fatal_error(const std::string& message);

}  // namespace quorvash
