/*
 * Keeps named files in one folder and leaves replacing and removing them to a background thread.
 * replace and remove queue a change and return, and the thread takes changes from the queue one at
 * a time; read looks in the queue first, then in the remembered contents, then on the disk. One
 * mutex guards the queue, the remembered files and the flags, and it is let go around the slow
 * disk calls of read and of the thread. rename works on the disk directly, so it first waits for
 * the queue to empty.
 */
#include "platform/desktop/disk_files.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include <SDL.h>

namespace quorvash {
namespace disk {

bool is_aside(std::string_view name) {
    const std::size_t mark = name.rfind(aside_mark);
    // For "save.writing-a1B2c3" the mark is at 4 and the size is 4 + 9 + 6 = 19, so it passes. A
    // mark at 0 is refused, since no file's name stands before it.
    if (mark == 0 || mark == std::string::npos || name.size() != mark + aside_mark.size() + aside_letters) return false;
    return std::all_of(name.end() - aside_letters, name.end(), [](char letter) {
        return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    });
}

}  // namespace disk

DiskFiles::DiskFiles(std::string folder) : folder_path{std::move(folder)} {
    if (!folder_path.empty()) disk::remove_what_was_left_aside(folder_path);
    // Started last, when the members it uses are built and the cleaning is done.
    writer = std::thread{&DiskFiles::make_changes, this};
}

DiskFiles::~DiskFiles() {
    {
        const std::scoped_lock lock{mutex};
        // Set under the lock, or the writer could miss the wake-up between testing the flag and
        // going to sleep.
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
    // Only this thread hands changes over, so while none of this file waits, the writer leaves it and its entry alone.
    std::unique_lock lock{mutex};
    // A change still waiting is newer than the disk, so the game reads back what it has just
    // written.
    if (const auto* change = changes.newest(name)) return change->contents();
    const std::string path = path_of(name);
    if (path.empty()) return {};

    if (const auto known = on_disk.find(name); known != on_disk.end()) {
        // A missing file is remembered too: its empty identity equals the one found while it stays
        // missing. The iterator outlives the unlocking, because a map's other entries can come and
        // go without disturbing it.
        const disk::Identity identity = known->second.identity;
        lock.unlock();
        const bool same = disk::identity_of(path) == identity;
        lock.lock();
        if (same) return known->second.contents;
        on_disk.erase(known);
    }

    lock.unlock();
    disk::Read file = disk::read_file(path);
    lock.lock();
    // One that cannot be read is tried again next time: the player may mend it.
    if (file.identity && file.contents.status != FileContents::Status::unreadable) {
        on_disk[name] = {file.contents, *file.identity};
    }
    return std::move(file.contents);
}

void DiskFiles::replace(const std::string& name, std::string_view bytes) { hand_over({name, std::string{bytes}}); }

void DiskFiles::remove(const std::string& name) { hand_over({name, std::nullopt}); }

bool DiskFiles::rename(const std::string& name, const std::string& new_name) {
    // A replace of the old name may still be waiting; renaming before it is made would move the
    // older text and then bring the old name back.
    settle();
    const std::string path = path_of(name);
    const std::string new_path = path_of(new_name);
    const std::scoped_lock lock{mutex};
    // Both entries go even if the rename fails, which only costs a fresh read.
    on_disk.erase(name);
    on_disk.erase(new_name);
    return !path.empty() && !new_path.empty() && disk::rename_file(path, new_path);
}

void DiskFiles::settle() {
    std::unique_lock lock{mutex};
    all_made.wait(lock, [this] { return changes.empty(); });
}

bool DiskFiles::failed() {
    const std::scoped_lock lock{mutex};
    // Reading the flag clears it, so several failures between two calls are told as one.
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
        // Stopping alone does not end the loop: changes that wait are still taken, and the thread
        // returns when there is none.
        const FileChanges::Change* change = changes.take();
        if (!change) return;

        // The game hands over new changes meanwhile; the one in hand stays as it is until it is finished.
        lock.unlock();
        const std::optional<disk::Identity> made = make(*change);
        lock.lock();

        FileChanges::Change finished = changes.finish();
        if (made) {
            // What was just written is remembered with its new identity, so the next read need not
            // load it.
            on_disk[finished.name] = {finished.contents(), *made};
        } else {
            on_disk.erase(finished.name);
            any_failed = true;
        }
        if (changes.empty()) all_made.notify_all();
    }
}

std::optional<disk::Identity> DiskFiles::make(const FileChanges::Change& change) const {
    const std::string path = path_of(change.name);
    if (path.empty()) return std::nullopt;
    // An empty identity means the file is gone as asked; nothing means that the removal failed.
    if (!change.bytes) return disk::remove_file(path) ? std::optional{disk::Identity{}} : std::nullopt;
    disk::make_folder(folder_path);
    return disk::replace_file(path, *change.bytes);
}

std::string DiskFiles::path_of(const std::string& name) const {
    // Separators, colons and the two dot names could lead out of the folder.
    if (folder_path.empty() || name.empty() || name.find_first_of("/\\:") != std::string::npos || name == "." ||
        name == "..") {
        return {};
    }
    return folder_path.ends_with('/') || folder_path.ends_with('\\') ? folder_path + name : folder_path + "/" + name;
}

}  // namespace quorvash
