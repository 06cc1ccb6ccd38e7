#pragma once

#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace quorvash {

/// A path in UTF-8, as the game's file layer takes it.
inline std::string utf8_of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

/// A UTF-8 path as the standard library takes it on any system.
inline std::filesystem::path native(const std::string& path) { return std::u8string{path.begin(), path.end()}; }

/// An empty folder on the real disk, removed afterwards. Its path ends in `inside`, which may hold any letters.
struct ScratchFolder {
    std::string path;

    explicit ScratchFolder(const std::string& inside = "") {
        namespace fs = std::filesystem;
        std::random_device random;
        std::error_code error;
        for (int tries = 0; tries < 100 && root.empty(); ++tries) {
            const fs::path folder = fs::temp_directory_path() / ("quorvash-" + std::to_string(random()));
            if (fs::create_directory(folder, error)) root = folder;
        }
        EXPECT_FALSE(root.empty());
        path = utf8_of(inside.empty() ? root : root / native(inside));
        fs::create_directories(native(path), error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::filesystem::path root;
};

}  // namespace quorvash
