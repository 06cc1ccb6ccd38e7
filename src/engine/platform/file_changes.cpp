/*
 * Queues file changes for a writer, who alternates `take` and `finish`, one change at a time.
 */
#include "engine/platform/file_changes.hpp"

#include <algorithm>

namespace quorvash {

void FileChanges::add(Change change) {
    const auto same_file = std::ranges::find(waiting, change.name, &Change::name);
    // A change in hand is not searched, so a newer one for that file waits separately.
    if (same_file == waiting.end()) {
        waiting.push_back(std::move(change));
    } else {
        same_file->bytes = std::move(change.bytes);
    }
}

const FileChanges::Change* FileChanges::newest(const std::string& name) const {
    if (const auto found = std::ranges::find(waiting, name, &Change::name); found != waiting.end()) return &*found;
    return in_hand && in_hand->name == name ? &*in_hand : nullptr;
}

const FileChanges::Change* FileChanges::take() {
    if (in_hand || waiting.empty()) return nullptr;
    in_hand = std::move(waiting.front());
    waiting.pop_front();
    return &*in_hand;
}

FileChanges::Change FileChanges::finish() {
    Change made = std::move(in_hand).value();
    // Moving out leaves the optional engaged; without the reset, `take` would go on returning
    // null.
    in_hand.reset();
    return made;
}

}  // namespace quorvash
