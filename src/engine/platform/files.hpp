#pragma once

#include <string>
#include <string_view>

namespace quorvash {

struct FileContents {
    enum class Status { read, missing, unreadable };

    Status status = Status::missing;
    std::string bytes;
};

/// The folder of saved data. Names are bare file names. Changes are handed to a writer and never wait for the disk: it
/// puts the newest text of each file there, whole, in the order in which the files changed.
class Files {
public:
    /// A larger file counts as unreadable: it cannot be ours, and loading it could exhaust the memory.
    static constexpr std::size_t largest_file = 4 << 20;

    virtual ~Files() = default;

    /// The newest text of the file, whether it is on the disk yet or still waits.
    virtual FileContents read(const std::string& name) = 0;
    /// Whenever the process dies, the file is whole: old or new.
    virtual void replace(const std::string& name, std::string_view bytes) = 0;
    virtual void remove(const std::string& name) = 0;
    /// Returns once every change handed over is on the disk, or has failed.
    virtual void settle() = 0;
    /// Whether a change has failed since the last call. A change that fails is dropped, and the disk keeps the file as
    /// it was.
    [[nodiscard]] virtual bool failed() = 0;

    /// The folder's path, for the player to read.
    virtual std::string folder() const = 0;
};

}  // namespace quorvash
