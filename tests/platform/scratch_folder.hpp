/*
 * Gives a test a folder of its own in the system's temporary directory and deletes it, with
 * whatever it holds, at the end of the object's life.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/system_path.hpp"

namespace quorvash {

/// An empty folder on the real disk, removed afterwards. Its path ends in `inside`, which may hold any letters.
struct ScratchFolder {
    std::string path;

    explicit ScratchFolder(const std::string& inside = "") {
        namespace fs = std::filesystem;
        std::random_device random;
        std::error_code error;
        for (int tries = 0; tries < 100 && root.empty(); ++tries) {
            const fs::path folder = fs::temp_directory_path() / ("quorvash-" + std::to_string(random()));
            // A name already taken gives false, and another is tried. So root is a folder made
            // here, and removing it cannot hit someone else's.
            if (fs::create_directory(folder, error)) root = folder;
        }
        EXPECT_FALSE(root.empty());
        path = game_path(inside.empty() ? root : root / system_path(inside));
        fs::create_directories(system_path(path), error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // Takes the error instead of an exception, which must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::filesystem::path root;
};

}  // namespace quorvash
