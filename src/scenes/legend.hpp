#pragma once

#include <map>
#include <vector>

#include <toml++/toml.h>

#include "scenes/layout_record.hpp"

namespace quorvash {

class TypeRegistry;

/// What the characters of a plan stand for: a level's own meanings, and else the common ones.
class Legend {
public:
    struct Meaning {
        std::string wall;
        std::vector<std::string> paints;
        std::vector<LayoutRecord> records;  ///< Their positions count from the cell's centre.
    };

    /// Throws ContentError.
    Legend(const toml::node* own, const TypeRegistry& types);

    const Meaning* find(const std::string& symbol) const;

private:
    std::map<std::string, Meaning> meanings;
};

}  // namespace quorvash
