/*
 * Turns bytes into Base64 text and back by passing bits through a small buffer, where bit_count
 * says how many are still unused; older bits drop off the top of the unsigned value without harm.
 */
#include "shell/saves/base64.hpp"

#include <array>

namespace quorvash {
namespace {

constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr auto digit_values = [] {
    std::array<int, 256> values{};
    values.fill(-1);
    for (int value = 0; const char digit : digits) values[digit] = value++;
    return values;
}();

}  // namespace

std::string base64_encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bit_count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bit_count += 8; bit_count >= 6; bit_count -= 6) text += digits[bits >> (bit_count - 6) & 63];
    }
    // "M" is 77: its first six bits give T, the two left over are moved up by four and give Q, and
    // the text is filled up to "TQ==".
    if (bit_count > 0) text += digits[bits << (6 - bit_count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

// In "TQ==" 12 bits give one byte and leave 4, which agrees with two "=". A bare "TQ" is refused,
// and empty text gives an empty string.
std::optional<std::string> base64_decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bit_count = 0;
    int padding = 0;
    for (const unsigned char character : text) {
        if (character == '\n' || character == '\r' || character == '#') continue;
        if (character == '=') {
            ++padding;
            continue;
        }
        if (padding > 0 || digit_values[character] < 0) return std::nullopt;
        bits = bits << 6 | digit_values[character];
        if ((bit_count += 6) >= 8) bytes += static_cast<char>(bits >> (bit_count -= 8));
    }
    // Each "=" stands for two bits left over.
    if (padding > 2 || bit_count != 2 * padding) return std::nullopt;
    return bytes;
}

}  // namespace quorvash
