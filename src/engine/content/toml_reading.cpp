/*
 * Loads a content file into a TOML table and hands out its values by type, throwing a ContentError
 * at the first thing wrong. Both parse functions pass the text through guard before the library
 * sees it. The readers then test a node and either return its value or call fail, which takes the
 * file and line from the node itself.
 */
#include "engine/content/toml_reading.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "engine/content/content_error.hpp"
#include "engine/content/system_path.hpp"
#include "engine/content/toml_guard.hpp"

namespace quorvash::toml_reading {

toml::table parse_file(const std::string& file) {
    const std::ifstream stream{system_path(file), std::ios::binary};
    if (!stream) throw ContentError{file, "cannot be opened"};
    std::error_code unknown;
    // Testing the size first keeps an oversized file from being read into memory. If the size
    // cannot be had, reading goes on and guard still judges the text.
    if (const auto size = std::filesystem::file_size(system_path(file), unknown); !unknown) guard_size(size, file);
    std::ostringstream text;
    text << stream.rdbuf();
    return parse_text(text.str(), file);
}

toml::table parse_text(std::string_view text, const std::string& file) {
    guard(text, file);
    try {
        // The file name goes in here so that every node's source carries it, which is where fail
        // looks for it.
        return toml::parse(text, std::string_view{file});
    } catch (const toml::parse_error& error) {
        throw ContentError{file, static_cast<int>(error.source().begin.line), std::string{error.description()}};
    }
}

// The readers dereference straight after their test, so this must never return.
void fail(const toml::node& at, const std::string& problem) {
    const auto& source = at.source();
    throw ContentError{source.path ? *source.path : "", static_cast<int>(source.begin.line), problem};
}

const toml::node& required(const toml::table& table, std::string_view key) {
    if (!table.contains(key)) fail(table, fmt::format("'{}' is missing", key));
    return *table.get(key);
}

void allow_only(const toml::table& table, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : table) {
        if (std::ranges::find(keys, key.str()) == keys.end()) fail(value, fmt::format("unknown key '{}'", key.str()));
    }
}

const toml::table& as_table(const toml::node& node) {
    if (!node.is_table()) fail(node, "a table is expected");
    return *node.as_table();
}

const toml::array& as_array(const toml::node& node) {
    if (!node.is_array()) fail(node, "a list is expected");
    return *node.as_array();
}

std::string as_text(const toml::node& node) {
    if (!node.is_string()) fail(node, "a text is expected");
    return node.as_string()->get();
}

bool as_flag(const toml::node& node) {
    if (!node.is_boolean()) fail(node, "true or false is expected");
    return node.as_boolean()->get();
}

float as_number(const toml::node& node) {
    constexpr double largest = 1e6;
    const auto number = node.value<double>();
    // The negated comparison also refuses NaN, which compares false with everything. An integer is
    // accepted: 3 gives 3.0.
    if (!number || !(std::abs(*number) <= largest)) fail(node, "a number is expected");
    return static_cast<float>(*number);
}

int as_whole(const toml::node& node, int lowest, int highest) {
    // Only a TOML integer will do, so 3.0 is refused. The range test precedes the cast, so the
    // value fits an int.
    const auto number = node.value_exact<std::int64_t>();
    if (!number || *number < lowest || *number > highest) {
        fail(node, fmt::format("a whole number from {} to {} is expected", lowest, highest));
    }
    return static_cast<int>(*number);
}

Vec2 as_pair(const toml::node& node) {
    const auto& pair = as_array(node);
    if (pair.size() != 2) fail(node, "two numbers are expected");
    return {as_number(pair[0]), as_number(pair[1])};
}

}  // namespace quorvash::toml_reading
