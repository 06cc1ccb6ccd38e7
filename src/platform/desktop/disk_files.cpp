#include "platform/desktop/disk_files.hpp"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace quorvash {
namespace {

namespace fs = std::filesystem;

bool write_all(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

/// Makes a rename outlast a power cut. The new file is in place either way, so a failure is not the caller's concern.
void sync_folder(const std::string& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

DiskFiles::DiskFiles(std::string folder) : folder_path{std::move(folder)} {}

std::string DiskFiles::user_folder() {
    const std::unique_ptr<char, void (*)(void*)> path{SDL_GetPrefPath("", "quorvash-tembrile"), SDL_free};
    return path ? path.get() : "";
}

FileContents DiskFiles::read(const std::string& name) {
    const std::string path = path_of(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error == std::errc::no_such_file_or_directory) return {FileContents::Status::missing};
    if (error || size > largest_file) return {FileContents::Status::unreadable};

    std::string bytes(size, '\0');
    if (!std::ifstream{path, std::ios::binary}.read(bytes.data(), size)) return {FileContents::Status::unreadable};
    return {FileContents::Status::read, std::move(bytes)};
}

bool DiskFiles::replace(const std::string& name, std::string_view bytes) {
    const std::string path = path_of(name);
    if (path.empty()) return false;
    std::error_code ignored;
    fs::create_directories(folder_path, ignored);

    // A name of its own, so that two running games never write into one file.
    std::string aside = path + ".XXXXXX";
    const int file = mkstemp(aside.data());
    if (file < 0) return false;
    const bool written = write_all(file, bytes) && fsync(file) == 0;
    if (close(file) != 0 || !written || rename(aside.c_str(), path.c_str()) != 0) {
        unlink(aside.c_str());
        return false;
    }
    sync_folder(folder_path);
    return true;
}

bool DiskFiles::remove(const std::string& name) { return unlink(path_of(name).c_str()) == 0 || errno == ENOENT; }

std::string DiskFiles::path_of(const std::string& name) const {
    if (folder_path.empty() || name.find('/') != std::string::npos) return {};
    return (fs::path{folder_path} / name).string();
}

}  // namespace quorvash
