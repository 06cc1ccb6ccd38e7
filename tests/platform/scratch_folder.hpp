#pragma once

#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace quorvash {

/// An empty folder on the real disk, removed afterwards.
struct ScratchFolder {
    std::string path;

    ScratchFolder() {
        std::random_device random;
        std::error_code error;
        do path = testing::TempDir() + "quorvash-" + std::to_string(random());
        while (!std::filesystem::create_directory(path, error) && !error);
        EXPECT_FALSE(error) << error.message();
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

}  // namespace quorvash
