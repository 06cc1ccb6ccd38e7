#include <string>

#include "engine/content/system_path.hpp"

// Last, since it defines words as macros that the game's headers use as names.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quorvash {

std::string program_folder() {
    // A path may be longer than the old limit of 260 letters: the buffer grows until the whole path fits.
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) return {};
        if (length < program.size()) {
            program.resize(length);
            return game_path(std::filesystem::path{program}.parent_path());
        }
        program.resize(program.size() * 2);
    }
}

}  // namespace quorvash
