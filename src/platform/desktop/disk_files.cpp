#include "platform/desktop/disk_files.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include <SDL.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace quorvash {
namespace {

namespace fs = std::filesystem;

/// A new text is written aside, under the file's name, this and six letters, and then renamed over the file.
constexpr std::string_view aside_mark = ".writing-";
constexpr std::size_t aside_letters = 6;

bool is_aside(const std::string& name) {
    const std::size_t mark = name.rfind(aside_mark);
    if (mark == 0 || mark == std::string::npos || name.size() != mark + aside_mark.size() + aside_letters) return false;
    return std::all_of(name.end() - aside_letters, name.end(),
                       [](unsigned char letter) { return std::isalnum(letter); });
}

#ifndef _WIN32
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

/// A writer holds a lock on its file aside until it is renamed, so that one of another running game is left alone.
void remove_what_was_left_aside(const std::string& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator{folder, error}) {
        if (!is_aside(entry.path().filename().string())) continue;
        const int file = open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0) continue;
        if (entry.is_regular_file(error) && flock(file, LOCK_EX | LOCK_NB) == 0) unlink(entry.path().c_str());
        close(file);
    }
}
#else
// A stand-in for Windows until its own file layer is written: it writes aside and renames, but neither flushes to the
// disk nor locks, so a power cut may cost the newest text and a start clears whatever is left aside.
void remove_what_was_left_aside(const std::string& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator{folder, error})
        if (is_aside(entry.path().filename().string())) fs::remove(entry.path(), error);
}
#endif

}  // namespace

DiskFiles::DiskFiles(std::string folder) : folder_path{std::move(folder)} {
    if (!folder_path.empty()) remove_what_was_left_aside(folder_path);
    writer = std::thread{&DiskFiles::make_changes, this};
}

DiskFiles::~DiskFiles() {
    {
        const std::scoped_lock lock{mutex};
        stopping = true;
    }
    waiting.notify_one();
    writer.join();
}

std::string DiskFiles::user_folder() {
    const std::unique_ptr<char, void (*)(void*)> path{SDL_GetPrefPath("", "quorvash-tembrile"), SDL_free};
    return path ? path.get() : "";
}

FileContents DiskFiles::read(const std::string& name) {
    {
        const std::scoped_lock lock{mutex};
        if (const auto* change = changes.newest(name)) return change->contents();
        if (const auto known = on_disk.find(name); known != on_disk.end()) return known->second;
    }

    // Only this thread hands changes over, so none of this file can be made meanwhile.
    const std::string path = path_of(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    FileContents file;
    if (error == std::errc::no_such_file_or_directory) {
        file.status = FileContents::Status::missing;
    } else if (error || size > largest_file) {
        return {FileContents::Status::unreadable};  // It is read again next time: the player may mend it.
    } else {
        file = {FileContents::Status::read, std::string(size, '\0')};
        if (!std::ifstream{path, std::ios::binary}.read(file.bytes.data(), size))
            return {FileContents::Status::unreadable};
    }
    const std::scoped_lock lock{mutex};
    return on_disk[name] = std::move(file);
}

void DiskFiles::replace(const std::string& name, std::string_view bytes) { hand_over({name, std::string{bytes}}); }

void DiskFiles::remove(const std::string& name) { hand_over({name, std::nullopt}); }

void DiskFiles::settle() {
    std::unique_lock lock{mutex};
    all_made.wait(lock, [this] { return changes.empty(); });
}

bool DiskFiles::failed() {
    const std::scoped_lock lock{mutex};
    return std::exchange(any_failed, false);
}

void DiskFiles::hand_over(FileChanges::Change change) {
    {
        const std::scoped_lock lock{mutex};
        changes.add(std::move(change));
    }
    waiting.notify_one();
}

void DiskFiles::make_changes() {
    std::unique_lock lock{mutex};
    while (true) {
        waiting.wait(lock, [this] { return stopping || !changes.empty(); });
        const FileChanges::Change* change = changes.take();
        if (!change) return;

        // The game hands over new changes meanwhile; the one in hand stays as it is until it is finished.
        lock.unlock();
        const bool made = make(*change);
        lock.lock();

        FileChanges::Change finished = changes.finish();
        if (made) {
            on_disk[finished.name] = finished.contents();
        } else {
            any_failed = true;
        }
        if (changes.empty()) all_made.notify_all();
    }
}

bool DiskFiles::make(const FileChanges::Change& change) const {
    const std::string path = path_of(change.name);
    if (path.empty()) return false;
#ifdef _WIN32
    std::error_code error;
    if (fs::is_directory(path, error)) return false;
    if (!change.bytes) return fs::remove(path, error) || !error;
    fs::create_directories(folder_path, error);
    const std::string aside = path + std::string{aside_mark} + "000000";
    if (!(std::ofstream{aside, std::ios::binary} << *change.bytes)) return false;
    fs::rename(aside, path, error);
    if (!error) return true;
    fs::remove(aside, error);
    return false;
#else
    if (!change.bytes) return unlink(path.c_str()) == 0 || errno == ENOENT;

    std::error_code ignored;
    fs::create_directories(folder_path, ignored);
    // A name of its own, so that two running games never write into one file.
    std::string aside = path + std::string{aside_mark} + std::string(aside_letters, 'X');
    const int file = mkostemp(aside.data(), O_CLOEXEC);
    if (file < 0) return false;
    flock(file, LOCK_EX);
    const bool written = write_all(file, *change.bytes) && fsync(file) == 0;
    if (!written || rename(aside.c_str(), path.c_str()) != 0) {
        unlink(aside.c_str());
        close(file);
        return false;
    }
    close(file);
    sync_folder(folder_path);
    return true;
#endif
}

std::string DiskFiles::path_of(const std::string& name) const {
    if (folder_path.empty() || name.find('/') != std::string::npos) return {};
    return (fs::path{folder_path} / name).string();
}

}  // namespace quorvash
