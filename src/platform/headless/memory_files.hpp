#pragma once

#include <map>
#include <set>

#include "engine/platform/file_changes.hpp"

namespace quorvash {

/// A save folder in memory, which fails on demand. Its writer is a plain queue: it makes each change at once unless it
/// is held, as a slow disk would, until it is drained.
class MemoryFiles final : public Files {
public:
    /// What is on the disk. A test that changes it changes a file behind the game's back, as another program would.
    std::map<std::string, std::string> stored;
    std::set<std::string> unreadable;
    bool writes_fail = false;
    bool held = false;
    /// The changes made so far.
    int writes = 0;

    FileContents read(const std::string& name) override;
    void replace(const std::string& name, std::string_view bytes) override;
    void remove(const std::string& name) override;
    bool rename(const std::string& name, const std::string& new_name) override;
    void settle() override { drain(); }
    bool failed() override;
    std::string folder() const override { return "/home/player/.local/share/quorvash-tembrile/"; }

    /// Makes every waiting change, held or not.
    void drain();
    bool waiting() const { return !changes.empty(); }

private:
    FileChanges changes;
    bool any_failed = false;

    void hand_over(FileChanges::Change change);
    bool make(const FileChanges::Change& change);
};

}  // namespace quorvash
