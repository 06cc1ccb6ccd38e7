#pragma once

#include "engine/platform/files.hpp"

namespace quorvash {

class DiskFiles final : public Files {
public:
    /// With an empty path there is no folder: nothing is found, and nothing can be written.
    explicit DiskFiles(std::string folder);

    /// Where the system wants this user's saves; empty when there is no such place.
    static std::string user_folder();

    FileContents read(const std::string& name) override;
    bool replace(const std::string& name, std::string_view bytes) override;
    bool remove(const std::string& name) override;
    std::string folder() const override { return folder_path; }

private:
    std::string folder_path;

    /// Empty, which no system call accepts, unless this is a bare name in a folder.
    std::string path_of(const std::string& name) const;
};

}  // namespace quorvash
