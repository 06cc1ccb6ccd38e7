#pragma once

#include <map>
#include <set>

#include "engine/platform/files.hpp"

namespace quorvash {

/// A save folder in memory, which fails on demand.
class MemoryFiles final : public Files {
public:
    std::map<std::string, std::string> stored;
    std::set<std::string> unreadable;
    bool writes_fail = false;
    int writes = 0;

    FileContents read(const std::string& name) override {
        if (!stored.contains(name)) return {FileContents::Status::missing};
        if (unreadable.contains(name) || stored[name].size() > largest_file) return {FileContents::Status::unreadable};
        return {FileContents::Status::read, stored[name]};
    }

    bool replace(const std::string& name, std::string_view bytes) override {
        if (writes_fail) return false;
        stored[name] = bytes;
        ++writes;
        return true;
    }

    bool remove(const std::string& name) override {
        if (!writes_fail) stored.erase(name);
        return !stored.contains(name);
    }

    std::string folder() const override { return "/home/player/.local/share/quorvash-tembrile/"; }
};

}  // namespace quorvash
