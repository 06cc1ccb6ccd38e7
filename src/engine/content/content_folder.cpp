/*
 * Tries the places in turn, starting from the program's own folder, and takes the first that has a
 * fonts folder inside, so a mere folder of the right name is not enough.
 */
#include "engine/content/content_folder.hpp"

#include "engine/content/content_error.hpp"
#include "engine/content/system_path.hpp"

namespace quorvash {

std::string find_content_folder() {
    std::error_code ignored;
    const std::filesystem::path home = system_path(program_folder());
    for (const char* place : {"content", "../content", "../share/quorvash-tembrile"}) {
        // A place that cannot be looked at counts as absent, and the search goes on.
        if (is_directory(home / place / "fonts", ignored)) return game_path((home / place).lexically_normal());
    }
    throw ContentError{game_path(home / "content"), "the game's content folder is missing"};
}

}  // namespace quorvash
