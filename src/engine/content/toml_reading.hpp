#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "engine/core/math.hpp"

/// Strict reading of content files: whatever is wrong throws a ContentError with the file's name and the line.
namespace quorvash::toml_reading {

toml::table parse_file(const std::string& file);
toml::table parse_text(std::string_view text, const std::string& file);

[[noreturn]] void fail(const toml::node& at, const std::string& problem);

const toml::node& required(const toml::table& table, std::string_view key);

/// Catches misspelt keys, which would otherwise be passed over in silence.
void allow_only(const toml::table& table, std::initializer_list<std::string_view> keys);

const toml::table& as_table(const toml::node& node);
const toml::array& as_array(const toml::node& node);
std::string as_text(const toml::node& node);
bool as_flag(const toml::node& node);
float as_number(const toml::node& node);
int as_whole(const toml::node& node, int lowest, int highest);
Vec2 as_pair(const toml::node& node);

}  // namespace quorvash::toml_reading
