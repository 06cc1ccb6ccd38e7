#pragma once

#include <string>
#include <string_view>

namespace quorvash {

struct FileContents {
    /// A file that is too large is not read: it cannot be one of the game's, but it may be somebody's.
    enum class Status { read, missing, unreadable, too_large };

    Status status = Status::missing;
    std::string bytes;
};

/// The folder of saved data. Names are bare file names. Changes are handed to a writer and never wait for the disk: it
/// puts the newest text of each file there, whole, in the order in which the files changed.
class Files {
public:
    /// A full save file is a few kilobytes; one a thousand times as large is something else, and reading it whole could
    /// exhaust the memory.
    static constexpr std::size_t largest_file = 4 << 20;

    virtual ~Files() = default;

    /// The newest text of the file, whether it is on the disk yet or still waits. A file that another program changed
    /// is read as it is now.
    virtual FileContents read(const std::string& name) = 0;
    /// Whenever the process dies, the file is whole: old or new.
    virtual void replace(const std::string& name, std::string_view bytes) = 0;
    virtual void remove(const std::string& name) = 0;
    /// Gives the file another name, in place of any file that had it, once every change handed over is made; it waits
    /// for the disk. False when it could not, and then both are as they were.
    virtual bool rename(const std::string& name, const std::string& new_name) = 0;
    /// Returns once every change handed over is on the disk, or has failed.
    virtual void settle() = 0;
    /// Whether a change has failed since the last call. A change that fails is dropped, and the disk keeps the file as
    /// it was.
    [[nodiscard]] virtual bool failed() = 0;

    /// The folder's path, for the player to read.
    virtual std::string folder() const = 0;
};

}  // namespace quorvash
