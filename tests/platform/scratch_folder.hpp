#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace quorvash {

/// An empty folder on the real disk, removed afterwards.
struct ScratchFolder {
    std::string path = testing::TempDir() + "quorvash-XXXXXX";

    ScratchFolder() { EXPECT_NE(mkdtemp(path.data()), nullptr); }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

}  // namespace quorvash
