#pragma once

#include <set>

#include "platform/desktop/disk_files.hpp"
#include "platform/scratch_folder.hpp"

namespace quorvash {

/// What is on the disk itself, whatever a file layer knows.
inline FileContents on_disk(const std::string& folder, const std::string& name) { return DiskFiles{folder}.read(name); }

inline std::set<std::string> names_in(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator{system_path(folder)}) {
        names.insert(game_path(entry.path().filename()));
    }
    return names;
}

}  // namespace quorvash
