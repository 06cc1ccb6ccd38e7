#pragma once

#include <string>
#include <string_view>

namespace quorvash {

struct FileContents {
    enum class Status { read, missing, unreadable };

    Status status = Status::missing;
    std::string bytes;
};

/// The folder of saved data. Names are bare file names.
class Files {
public:
    /// A larger file counts as unreadable: it cannot be ours, and loading it could exhaust the memory.
    static constexpr std::size_t largest_file = 4 << 20;

    virtual ~Files() = default;

    virtual FileContents read(const std::string& name) = 0;
    /// Whenever the process dies, the file is whole: old or new. False when the old one had to stay.
    [[nodiscard]] virtual bool replace(const std::string& name, std::string_view bytes) = 0;
    /// False when the file is still there.
    [[nodiscard]] virtual bool remove(const std::string& name) = 0;

    /// The folder's path, for the player to read.
    virtual std::string folder() const = 0;
};

}  // namespace quorvash
