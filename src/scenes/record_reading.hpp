#pragma once

#include <vector>

#include "engine/content/toml_reading.hpp"
#include "scenes/layout_record.hpp"

namespace quorvash {

class TypeRegistry;

/// The values that level files are made of. Whatever is wrong throws a ContentError.
namespace record_reading {

/// The entries of a list that may be left out.
const toml::array& list_in(const toml::table& table, std::string_view key);

/// The points under `at` (in cells) or `units`: one, a list, or a line that `to` and `count` describe.
std::vector<Vec2> read_positions(const toml::table& table);

/// The area under `cells` (whole cells) or `room` (from the centre of one corner cell to the centre of the other).
Rect read_area(const toml::table& table);

Alert read_alert(const toml::table& table);

/// A type's name, or a table with `type`. Its position is its `offset` from wherever it will be put.
LayoutRecord read_record(const toml::node& node, const TypeRegistry& types);

}  // namespace record_reading
}  // namespace quorvash
