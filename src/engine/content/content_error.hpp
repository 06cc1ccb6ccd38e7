#pragma once

#include <stdexcept>
#include <string>

namespace quorvash {

/// A file that ships with the game is missing or broken. The game cannot go on.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& problem) : runtime_error{file + ": " + problem} {}
    ContentError(const std::string& file, int line, const std::string& problem)
        : ContentError{file + ":" + std::to_string(line), problem} {}
};

}  // namespace quorvash
