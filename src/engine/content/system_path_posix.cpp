/*
 * Finds the program through the link that Linux keeps to each process's executable.
 */
#include "engine/content/system_path.hpp"

namespace quorvash {

std::string program_folder() {
    std::error_code unknown;
    return game_path(std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path());
}

}  // namespace quorvash
