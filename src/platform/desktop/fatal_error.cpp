/*
 * Prints the message under the window title and flushes it before handing it to show_fatal_error.
 */
#include "platform/desktop/fatal_error.hpp"

#include <iostream>

#include "platform/desktop/sdl_window.hpp"

namespace quorvash {

void report_fatal_error(const std::string& message) {
    std::cerr << window_title << ": " << message << std::endl;
    show_fatal_error(message);
}

}  // namespace quorvash
