#include "engine/content/toml_guard.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/content_error.hpp"

namespace quorvash::toml_reading {
namespace {

constexpr std::string_view byte_order_mark{"\xEF\xBB\xBF"};
constexpr std::size_t none = std::string_view::npos;

bool is_ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }
bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }
bool is_space(char c) { return c == ' ' || c == '\t'; }
bool is_name(char c) {
    return ('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') || ('0' <= c && c <= '9') || c == '_' || c == '-';
}

bool is_decimal(char c) { return '0' <= c && c <= '9'; }
bool is_hexadecimal(char c) { return is_decimal(c) || ('a' <= c && c <= 'f') || ('A' <= c && c <= 'F'); }
bool is_octal(char c) { return '0' <= c && c <= '7'; }
bool is_binary(char c) { return c == '0' || c == '1'; }

/// Where a run of digits that starts here ends. TOML lets a single underscore stand between two of them.
std::size_t end_of_digits(std::string_view text, std::size_t at, bool (*is_digit)(char)) {
    if (at >= text.size() || !is_digit(text[at])) return at;
    for (++at; at < text.size(); ++at) {
        if (text[at] == '_' && at + 1 < text.size() && is_digit(text[at + 1])) ++at;
        if (!is_digit(text[at])) break;
    }
    return at;
}

/// A number, true or false as TOML writes them. No content file has a date, so none is let through to the parser,
/// whose reading of a broken one fails its own assertions.
bool is_plain_value(std::string_view token) {
    if (token == "true" || token == "false") return true;
    constexpr std::pair<std::string_view, bool (*)(char)> bases[]{
        {"0x", is_hexadecimal}, {"0o", is_octal}, {"0b", is_binary}};
    for (const auto& [prefix, is_digit] : bases) {
        if (token.starts_with(prefix)) return token.size() > 2 && end_of_digits(token, 2, is_digit) == token.size();
    }
    if (token.starts_with('+') || token.starts_with('-')) token.remove_prefix(1);
    if (token == "inf" || token == "nan") return true;

    std::size_t at = end_of_digits(token, 0, is_decimal);
    if (at == 0 || (token[0] == '0' && at > 1)) return false;
    if (at < token.size() && token[at] == '.') {
        const std::size_t fraction = at + 1;
        if ((at = end_of_digits(token, fraction, is_decimal)) == fraction) return false;
    }
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        const std::size_t exponent = at + 1 + (token.substr(at + 1, 1).find_first_of("+-") == 0);
        if ((at = end_of_digits(token, exponent, is_decimal)) == exponent) return false;
    }
    return at == token.size();
}

/// Walks the text as the parser reads it, as far as strings, comments, brackets, keys and values go. Where the two
/// part, the parser has already met an error and read no further.
class Walk {
public:
    Walk(std::string_view text, const std::string& file) : text{text}, file{file} {
        if (text.starts_with(byte_order_mark)) at = byte_order_mark.size();
    }

    void through() {
        while (at < text.size()) step();
    }

private:
    std::string_view text;
    const std::string& file;
    std::size_t at = 0;
    int line = 1;
    /// The brackets that are open, the innermost last: '[' and '{' in values, 'h' for a table's heading.
    std::string open;
    bool blank_line = true;
    bool heading_begun = false;
    /// Else a key is next, or being read.
    bool in_value = false;
    std::size_t key_begin = none;
    std::size_t key_end = 0;
    int key_dots = 0;

    [[noreturn]] void fail(const std::string& problem) const { throw ContentError{file, line, problem}; }

    char ahead(std::size_t count) const { return at + count < text.size() ? text[at + count] : '\0'; }

    /// The character that starts here, for a message.
    std::string character_at(std::size_t place) const {
        const auto lead = static_cast<unsigned char>(text[place]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string_view whole = text.substr(place, length);
        const bool shown = length == 1
                               ? is_ascii(lead) && !is_control(lead)
                               : whole.size() == length &&
                                     std::ranges::all_of(whole.substr(1), [](char c) { return (c & 0xC0) == 0x80; });
        return shown ? fmt::format("'{}'", whole) : fmt::format("the byte {:#04x}", lead);
    }

    void refuse_outside_quotes(std::size_t place) const {
        const char c = text[place];
        if (!is_ascii(c) || (is_control(c) && c != '\t' && c != '\n' && c != '\r')) {
            fail(
                fmt::format("{} stands outside quotes, where only names, numbers and spaces may", character_at(place)));
        }
    }

    void step() {
        const char c = text[at];
        refuse_outside_quotes(at);
        if (heading_begun && !is_space(c)) {
            heading_begun = false;
            const bool second_bracket = c == '[' && text[at - 1] == '[' && open.size() == 1;
            if (!is_name(c) && c != '"' && c != '\'' && !second_bracket) fail("a table's name is missing");
        }
        if (is_space(c)) return void(++at);
        if (c == '"' || c == '\'') return read_string(c);
        if (c == '#') return void(at = std::min(text.find('\n', at), text.size()));
        if (c == '[' || c == '{') return open_bracket(c);
        if (c == ']' || c == '}') return close_bracket(c);
        if (c == ',') {
            in_value = open.empty() || open.back() != '{';
            return void(++at);
        }
        if (c == '\n' || c == '\r') {
            if (c == '\n') ++line;
            if (open.empty()) in_value = false;
            blank_line = c == '\n' || blank_line;
            return void(++at);
        }
        blank_line = false;
        if (in_value) return read_bare_value();
        if (is_name(c)) return take_key_part(at + 1);
        if (c == '.' && key_begin != none) {
            if (++key_dots >= most_key_parts) fail(fmt::format("a key has at most {} parts", most_key_parts));
            return void(++at);
        }
        end_key(c);
        in_value = c == '=';
        ++at;
    }

    /// The parser reads a value that is not in quotes or brackets to the first space, bracket, comma or remark,
    /// whatever comes before, so a quote there begins no text.
    void read_bare_value() {
        constexpr std::string_view ends{" \t\n\r\v\f]},#"};
        const std::size_t begin = at;
        for (; at < text.size() && ends.find(text[at]) == none; ++at) refuse_outside_quotes(at);
        const std::string_view token = text.substr(begin, at - begin);
        constexpr std::size_t longest_shown = 40;
        if (!is_plain_value(token)) {
            fail(fmt::format("'{}' is not a number, true or false", token.substr(0, longest_shown)));
        }
    }

    void take_key_part(std::size_t end) {
        if (key_begin == none) {
            key_begin = at;
            key_dots = 0;
        }
        key_end = end;
        at = end;
    }

    /// Checks the key that this character ends, if it is one.
    void end_key(char next) {
        const bool key = next == '=' || (next == ']' && !open.empty() && open.back() == 'h');
        if (key && key_begin != none && key_end - key_begin > most_key_bytes) {
            fail(fmt::format("a key has at most {} bytes", most_key_bytes));
        }
        key_begin = none;
    }

    void open_bracket(char bracket) {
        if (open.size() == most_nesting) fail(fmt::format("brackets nest at most {} deep", most_nesting));
        const bool heading = bracket == '[' && !in_value && ((open.empty() && blank_line) || open == "h");
        end_key(bracket);
        open.push_back(heading ? 'h' : bracket);
        heading_begun = heading;
        in_value = bracket == '[' && !heading;
        blank_line = false;
        ++at;
    }

    void close_bracket(char bracket) {
        end_key(bracket);
        if (open.empty()) fail(fmt::format("'{}' closes no bracket", bracket));
        const char opener = open.back() == '{' ? '{' : '[';
        if ((opener == '{') != (bracket == '}')) fail(fmt::format("'{}' closes a '{}'", bracket, opener));
        in_value = open.back() != 'h';
        open.pop_back();
        ++at;
    }

    void read_string(char quote) {
        blank_line = false;
        if (ahead(1) == quote && ahead(2) == quote) {
            end_key(quote);
            at += 3;
            return read_long_string(quote);
        }
        std::size_t end = at + 1;
        for (; end < text.size() && text[end] != quote && text[end] != '\n'; ++end) {
            if (quote == '"' && text[end] == '\\' && end + 1 < text.size() && text[end + 1] != '\n') ++end;
        }
        if (in_value) {
            at = end < text.size() && text[end] == quote ? end + 1 : end;
        } else {
            take_key_part(end < text.size() && text[end] == quote ? end + 1 : end);
        }
    }

    void read_long_string(char quote) {
        while (at < text.size()) {
            const char c = text[at];
            if (c == quote) {
                std::size_t quotes = 1;
                while (ahead(quotes) == quote) ++quotes;
                // One or two quotes just before the closing three belong to the text.
                at += std::min<std::size_t>(quotes, 5);
                if (quotes >= 3) return;
            } else if (c == '\\' && quote == '"') {
                continue_after_backslash();
            } else {
                if (c == '\n') ++line;
                ++at;
            }
        }
    }

    /// The parser asks whether the character after a backslash is a space, and whether the first after a line that
    /// the backslash ends is one. It cannot be trusted to answer that for a character outside ASCII.
    void continue_after_backslash() {
        ++at;
        const char next = ahead(0);
        if (!is_ascii(next)) fail(fmt::format("{} follows a backslash", character_at(at)));
        if (!is_space(next) && next != '\r' && next != '\n') return void(at += 1);
        for (; at < text.size() && (is_space(text[at]) || text[at] == '\r' || text[at] == '\n'); ++at) {
            if (text[at] == '\n') ++line;
        }
        if (at < text.size() && !is_ascii(text[at])) {
            fail(fmt::format("{} starts a line that a backslash joins to the last", character_at(at)));
        }
    }
};

}  // namespace

void guard_size(std::uintmax_t size, const std::string& file) {
    if (size > most_bytes) {
        throw ContentError{file,
                           fmt::format("is {} bytes long, and a content file may have at most {}", size, most_bytes)};
    }
}

void guard(std::string_view text, const std::string& file) {
    guard_size(text.size(), file);
    Walk{text, file}.through();
}

}  // namespace quorvash::toml_reading
