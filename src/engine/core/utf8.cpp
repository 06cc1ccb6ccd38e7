/*
 * Converts between UTF-8 bytes and characters. Decoding reads a sequence's length from its lead
 * byte and has decode_sequence check the rest, while encoding picks the shortest length from the
 * same table of lowest characters.
 */
#include "engine/core/utf8.hpp"

#include <array>
#include <bit>
#include <optional>

namespace quorvash {
namespace {

/// The lowest character that needs each number of bytes.
constexpr std::array<char32_t, 5> lowest_for_length{0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> decode_sequence(std::string_view text, std::size_t length) {
    if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
    char32_t character = text[0] & (0x7f >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3f);
    }
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    // A character spelt in more bytes than it needs is refused: C0 80 decodes to 0, below the 0x80
    // that two bytes start at.
    if (character < lowest_for_length[length] || character > 0x10ffff || surrogate) return std::nullopt;
    return character;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const std::size_t length = std::countl_one(lead);
        const auto sequence = decode_sequence(text, length);
        characters += sequence.value_or(length == 0 ? lead : U'?');
        text.remove_prefix(sequence ? length : 1);
    }
    return characters;
}

std::string encode_utf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = 4;
        while (character < lowest_for_length[length]) --length;
        // The cast below keeps the low byte only. For é, 0xE9, the length is 2, the mark's low
        // byte is 0xC0 and the bytes are C3 A9.
        const unsigned lead_mark = length == 1 ? 0 : 0xff00 >> length;
        text += static_cast<char>(lead_mark | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3f));
    }
    return text;
}

}  // namespace quorvash
