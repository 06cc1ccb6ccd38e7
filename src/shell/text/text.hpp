#pragma once

#include <string>

#include "shell/modes.hpp"

namespace quorvash {

/// One text in both languages. "#" breaks a line.
struct Text {
    const char* english;
    const char* spanish;

    std::string in(Language language) const { return language == Language::spanish ? spanish : english; }
};

}  // namespace quorvash
