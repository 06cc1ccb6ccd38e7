/*
 * Turns a TOML string into a grid of marks, checking its size as it goes. Each row loses its
 * remark and trailing blanks, is split into UTF-8 characters, and yields a mark for each symbol,
 * with its line in the TOML file. A given column count fixes the width: shorter rows are accepted
 * and longer ones throw.
 */
#include "scenes/character_plan.hpp"

#include <sstream>

#include <fmt/core.h>

#include "engine/content/content_error.hpp"
#include "engine/content/toml_reading.hpp"

namespace quorvash {
namespace {

constexpr char remark_sign = ';';
constexpr int longest_side = 256;

/// Splits UTF-8 text.
std::vector<std::string> characters_of(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character, so the two bytes of "é" make one entry.
        // One at the very start opens an entry, as there is none to extend.
        const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
        (continues ? characters.back() : characters.emplace_back()) += byte;
    }
    return characters;
}

}  // namespace

bool CharacterPlan::is_symbol(std::string_view text) {
    return characters_of(text).size() == 1 && text != " " && text != "." && text[0] != remark_sign;
}

CharacterPlan CharacterPlan::read(const toml::node& node, std::optional<int> columns) {
    const std::string text = toml_reading::as_text(node);
    // Counted from the end, since TOML drops a line break that follows the opening quotes.
    int line = static_cast<int>(node.source().end.line - std::ranges::count(text, '\n'));
    const auto wrong_size = [&](int at) {
        throw ContentError{*node.source().path, at,
                           fmt::format("a plan has from 1 to {} rows and columns", longest_side)};
    };

    CharacterPlan plan{.size{columns.value_or(0), 0}};
    std::istringstream lines{text};
    for (std::string row; std::getline(lines, row); ++line) {
        // A line that starts with the sign takes no row, while an empty line counts as an empty
        // row.
        if (row.starts_with(remark_sign)) continue;
        row = row.substr(0, row.find(remark_sign));
        // In a row of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole
        // row is erased.
        row.erase(row.find_last_not_of(" \r") + 1);

        constexpr std::size_t longest_character = 4;
        // Bytes are checked before splitting, so an overlong row is refused early: 256 characters
        // of up to 4 bytes make 1024.
        if (plan.size.y == longest_side || row.size() > longest_side * longest_character) wrong_size(line);
        const auto characters = characters_of(row);
        const int length = static_cast<int>(characters.size());
        if (columns && length > *columns) {
            throw ContentError{
                *node.source().path, line,
                fmt::format("row {} has {} cells, but there are {} columns", plan.size.y, length, *columns)};
        }
        if (length > longest_side) wrong_size(line);
        for (int column = 0; column < length; ++column) {
            if (is_symbol(characters[column])) plan.marks.push_back({characters[column], {column, plan.size.y}, line});
        }
        plan.size = {std::max(plan.size.x, length), plan.size.y + 1};
    }
    if (std::min(plan.size.x, plan.size.y) == 0) wrong_size(static_cast<int>(node.source().begin.line));
    return plan;
}

}  // namespace quorvash
