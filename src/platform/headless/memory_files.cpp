/*
 * Keeps files in a map and passes replacements and removals through a queue, which is drained at
 * once unless the files are held. Reads look for the newest waiting change before the map, so the
 * game sees its own writes while they wait.
 */
#include "platform/headless/memory_files.hpp"

#include <utility>

namespace quorvash {

FileContents MemoryFiles::read(const std::string& name) {
    if (const auto* change = changes.newest(name)) return change->contents();
    if (!stored.contains(name)) return {FileContents::Status::missing};
    if (unreadable.contains(name)) return {FileContents::Status::unreadable};
    if (stored[name].size() > largest_file) return {FileContents::Status::too_large};
    return {FileContents::Status::read, stored[name]};
}

void MemoryFiles::replace(const std::string& name, std::string_view bytes) { hand_over({name, std::string{bytes}}); }

void MemoryFiles::remove(const std::string& name) { hand_over({name, std::nullopt}); }

bool MemoryFiles::rename(const std::string& name, const std::string& new_name) {
    // A rename works on the map directly, so waiting changes must land first, or a file just
    // written while held would not be found.
    drain();
    if (writes_fail || !stored.contains(name)) return false;
    ++writes;
    stored[new_name] = std::move(stored[name]);
    stored.erase(name);
    if (unreadable.erase(name)) unreadable.insert(new_name);
    return true;
}

// Asking clears the flag, so a failure is reported once.
bool MemoryFiles::failed() { return std::exchange(any_failed, false); }

void MemoryFiles::drain() {
    while (const auto* change = changes.take()) {
        if (!make(*change)) any_failed = true;
        changes.finish();
    }
}

void MemoryFiles::hand_over(FileChanges::Change change) {
    changes.add(std::move(change));
    if (!held) drain();
}

bool MemoryFiles::make(const FileChanges::Change& change) {
    // Even when writes fail, removing a file that is not there succeeds, since nothing has to
    // change.
    if (writes_fail) return !change.bytes && !stored.contains(change.name);
    ++writes;
    if (change.bytes) {
        stored[change.name] = *change.bytes;
    } else {
        stored.erase(change.name);
    }
    return true;
}

}  // namespace quorvash
