#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorvash {

/// A variable of the program's environment as each of its readers sees it, with nothing where it is not set. On
/// Windows the C library keeps a copy in UTF-16 beside the system's, and a library may read either.
std::vector<std::optional<std::filesystem::path>> environment_variable(const std::string& name);
/// Sets or, with nothing, removes it, as a player would before starting the game.
void set_environment_variable(const std::string& name, const std::optional<std::filesystem::path>& value);

}  // namespace quorvash
