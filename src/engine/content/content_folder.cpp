#include "engine/content/content_folder.hpp"

#include <filesystem>

#include "engine/content/content_error.hpp"

namespace quorvash {

std::string find_content_folder() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const char* place : {"content", "../content", "../share/quorvash-tembrile"}) {
        if (fs::is_directory(home / place / "fonts", ignored)) return (home / place).lexically_normal().string();
    }
    throw ContentError{(home / "content").string(), "the game's content folder is missing"};
}

}  // namespace quorvash
