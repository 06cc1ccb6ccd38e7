#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/platform/file_changes.hpp"
#include "platform/desktop/disk_files_system.hpp"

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

    /// A file read once is read again only when it is no longer the file that was read or written last: another
    /// program may have replaced, restored or removed it.
    FileContents read(const std::string& name) override;
    void replace(const std::string& name, std::string_view bytes) override;
    void remove(const std::string& name) override;
    bool rename(const std::string& name, const std::string& new_name) override;
    void settle() override;
    bool failed() override;
    std::string folder() const override { return folder_path; }

private:
    struct Known {
        FileContents contents;
        disk::Identity identity;
    };

    const std::string folder_path;

    std::mutex mutex;
    std::condition_variable waiting;
    std::condition_variable all_made;
    FileChanges changes;
    std::map<std::string, Known> on_disk;
    bool any_failed = false;
    bool stopping = false;
    std::thread writer;

    void hand_over(FileChanges::Change change);
    void make_changes();
    std::optional<disk::Identity> make(const FileChanges::Change& change) const;
    /// Empty, which no system call accepts, unless this is a bare name in a folder.
    std::string path_of(const std::string& name) const;
};

}  // namespace quorvash
