#pragma once

#include <optional>
#include <string>
#include <vector>

#include <toml++/toml.h>

#include "scenes/grid.hpp"

namespace quorvash {

/// A map drawn in characters, one for each cell.
struct CharacterPlan {
    struct Mark {
        std::string symbol;
        Cell cell{};
        int line = 0;
    };

    Cell size{};
    std::vector<Mark> marks;  ///< Row by row, without the empty cells.

    /// Without `columns` it is as wide as its longest row. Throws ContentError.
    static CharacterPlan read(const toml::node& node, std::optional<int> columns);

    /// Whether a legend can give this text a meaning.
    static bool is_symbol(std::string_view text);
};

}  // namespace quorvash
