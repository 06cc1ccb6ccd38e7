#pragma once

#include <deque>
#include <optional>

#include "engine/platform/files.hpp"

namespace quorvash {

/// The changes of files that wait for a writer. Only the newest change of each file waits, in the place of the first
/// one, so a burst costs one write and the files are written in the order in which they changed.
class FileChanges {
public:
    struct Change {
        std::string name;
        std::optional<std::string> bytes;  ///< Nothing for a removal.

        FileContents contents() const {
            return bytes ? FileContents{FileContents::Status::read, *bytes} : FileContents{};
        }
    };

    void add(Change change);

    /// The newest change of the file, waiting or being made. Null when there is none.
    const Change* newest(const std::string& name) const;
    bool empty() const { return waiting.empty() && !in_hand; }

    /// The oldest change, which the writer is to make now. It counts as the newest of its file until it is finished.
    /// Null when none waits, or one is being made.
    const Change* take();
    Change finish();

private:
    std::deque<Change> waiting;
    std::optional<Change> in_hand;
};

}  // namespace quorvash
