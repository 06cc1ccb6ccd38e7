#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/platform/file_changes.hpp"

namespace quorvash {

/// The save folder on the disk, with a thread of its own that does the writing.
class DiskFiles final : public Files {
public:
    /// With an empty path there is no folder: nothing is found, and nothing can be written. Removes what writes that
    /// were cut short left behind.
    explicit DiskFiles(std::string folder);
    /// Makes the changes that wait first.
    ~DiskFiles() override;

    /// Where the system wants this user's saves; empty when there is no such place.
    static std::string user_folder();

    /// Each file is read from the disk once, and then known.
    FileContents read(const std::string& name) override;
    void replace(const std::string& name, std::string_view bytes) override;
    void remove(const std::string& name) override;
    void settle() override;
    bool failed() override;
    std::string folder() const override { return folder_path; }

private:
    const std::string folder_path;

    std::mutex mutex;
    std::condition_variable waiting;
    std::condition_variable all_made;
    FileChanges changes;
    std::map<std::string, FileContents> on_disk;
    bool any_failed = false;
    bool stopping = false;
    std::thread writer;

    void hand_over(FileChanges::Change change);
    void make_changes();
    bool make(const FileChanges::Change& change) const;
    /// Empty, which no system call accepts, unless this is a bare name in a folder.
    std::string path_of(const std::string& name) const;
};

}  // namespace quorvash
