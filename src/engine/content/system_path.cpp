/*
 * Converts between the game's UTF-8 paths and the system's own, and reads whole files through that
 * conversion.
 */
#include "engine/content/system_path.hpp"

#include <fstream>
#include <sstream>

namespace quorvash {

std::filesystem::path system_path(std::string_view path) {
    // The char8_t view is what makes the path take these bytes as UTF-8; plain char would mean the
    // system's narrow encoding.
    return std::u8string_view{reinterpret_cast<const char8_t*>(path.data()), path.size()};
}

std::string game_path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::optional<std::string> read_file(const std::string& path) {
    const std::ifstream file{system_path(path), std::ios::binary};
    std::ostringstream bytes;
    if (!file || !(bytes << file.rdbuf())) return std::nullopt;
    return std::move(bytes).str();
}

}  // namespace quorvash
