#pragma once

#include <memory>
#include <string>

namespace quorvash {

/// A file held open as another program holds it: as another game's writer holds what it writes aside, and on Windows as
/// any program that opens a file without sharing it, which keeps others from renaming or removing it.
class HeldOpen {
public:
    explicit HeldOpen(const std::string& path);
    HeldOpen(const HeldOpen&) = delete;
    ~HeldOpen();

    bool holding() const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle;
};

}  // namespace quorvash
