#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The game's paths are UTF-8 text. A system takes a path in a form of its own, made here where a file is opened: on
// Windows that is UTF-16, since the C library would read a narrow path in the ANSI code page, which few letters reach.
namespace quorvash {

std::filesystem::path system_path(std::string_view path);
std::string game_path(const std::filesystem::path& path);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::string& path);

/// The folder of the running program, or empty where the system does not tell.
std::string program_folder();

}  // namespace quorvash
