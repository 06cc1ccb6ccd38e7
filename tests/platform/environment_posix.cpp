/*
 * Reads and changes the environment through the C library, the one view there is here, so the list
 * has a single entry.
 */
#include <cstdlib>

#include "platform/environment.hpp"

namespace quorvash {

std::vector<std::optional<std::filesystem::path>> environment_variable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // A variable set to nothing yields an empty path, while an unset one yields nullopt.
    return {value ? std::optional<std::filesystem::path>{value} : std::nullopt};
}

void set_environment_variable(const std::string& name, const std::optional<std::filesystem::path>& value) {
    if (value) {
        setenv(name.c_str(), value->c_str(), /*overwrite=*/1);
    } else {
        unsetenv(name.c_str());
    }
}

}  // namespace quorvash
