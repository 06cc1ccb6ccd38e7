/*
 * Does the save folder's disk work with POSIX calls. A write goes to a locked file aside, which is
 * flushed and then renamed over the real one, so a reader finds the old text or the new one. Reads
 * and writes also return an identity taken from the open file, which identity_of can later be
 * compared with. The cleaning at the start relies on the same locks to tell an abandoned file from
 * one being written.
 */
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/desktop/disk_files_system.hpp"

namespace quorvash::disk {
namespace {

namespace fs = std::filesystem;

/// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(int file) : file{file} {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (file >= 0) close(file);
    }

    // Zero is a valid descriptor; a failed open gives -1.
    explicit operator bool() const { return file >= 0; }
    int get() const { return file; }

private:
    int file;
};

Identity identity_from(const struct stat& status) {
    // The time is in nanoseconds: 2 s and 5 ns become 2,000,000,005.
    return {.exists = true,
            .volume = static_cast<std::uint64_t>(status.st_dev),
            .file = static_cast<std::uint64_t>(status.st_ino),
            .size = static_cast<std::uint64_t>(status.st_size),
            .modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

bool write_all(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the rest is offered again; a signal's
        // interruption is not a failure.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool read_all(int file, std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t got = ::read(file, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        // Zero means that the file ended before the size it was measured at, so it was shortened
        // meanwhile.
        if (got <= 0) return false;
        done += got;
    }
    return true;
}

/// Makes a rename outlast a power cut. The new file is in place either way, so a failure is not the caller's concern.
void sync_folder_of(const std::string& path) {
    const Descriptor folder{open(fs::path{path}.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder) fsync(folder.get());
}

}  // namespace

Read read_file(const std::string& path) {
    // Without waiting, should somebody have put a pipe there.
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (!file) {
        // A missing file gets an empty identity, so the caller can remember it; an unreadable one
        // gets none.
        if (errno == ENOENT) return {{FileContents::Status::missing}, Identity{}};
        return {{FileContents::Status::unreadable}};
    }
    struct stat status {};
    // A folder can be opened for reading as well, so the kind is checked before the size is used.
    if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return {{FileContents::Status::unreadable}};
    const Identity identity = identity_from(status);
    // Checked before the string is made, so an oversized file costs no memory.
    if (identity.size > Files::largest_file) return {{FileContents::Status::too_large}, identity};

    Read read{{FileContents::Status::read, std::string(identity.size, '\0')}, identity};
    if (!read_all(file.get(), read.contents.bytes)) return {{FileContents::Status::unreadable}};
    return read;
}

std::optional<Identity> identity_of(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) return identity_from(status);
    if (errno == ENOENT) return Identity{};
    return std::nullopt;
}

std::optional<Identity> replace_file(const std::string& path, std::string_view bytes) {
    // A name of its own, so that two running games never write into one file.
    std::string aside = path + std::string{aside_mark} + std::string(aside_letters, 'X');
    const Descriptor file{mkostemp(aside.data(), O_CLOEXEC)};
    if (!file) return std::nullopt;
    // Held until the file is in place, so that another game's start leaves it alone.
    flock(file.get(), LOCK_EX);
    struct stat status {};
    // The order matters: flushed before the rename, or a power cut could leave the name on a file
    // without its text. The identity can be taken before the rename, which changes neither the
    // inode, the size nor the modification time.
    if (!write_all(file.get(), bytes) || fsync(file.get()) != 0 || fstat(file.get(), &status) != 0 ||
        rename(aside.c_str(), path.c_str()) != 0) {
        unlink(aside.c_str());
        return std::nullopt;
    }
    sync_folder_of(path);
    return identity_from(status);
}

bool remove_file(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

bool rename_file(const std::string& path, const std::string& new_path) {
    if (rename(path.c_str(), new_path.c_str()) != 0) return false;
    sync_folder_of(new_path);
    return true;
}

void remove_what_was_left_aside(const std::string& folder) {
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator{folder, error}) {
        if (!is_aside(entry.path().filename().string())) continue;
        const Descriptor file{open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
        // Asking without waiting fails at once while a running write holds the lock, and the file
        // stays. A lock that its process left behind is gone with that process.
        if (file && entry.is_regular_file(error) && flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
            unlink(entry.path().c_str());
        }
    }
}

bool make_folder(const std::string& folder) {
    std::error_code error;
    // A folder that already exists is not an error.
    fs::create_directories(folder, error);
    return !error;
}

}  // namespace quorvash::disk
