#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"

namespace quorvash {

/// A font's letters, rasterised once into one sheet. Measures are units at scale 1, and "#" in a text breaks the line.
class Typeface {
public:
    struct Glyph {
        Rect quad;  ///< From the pen, at the top of the line.
        Rect uv;
        float advance = 0;
    };

    struct Sheet {
        Pixels size{};
        std::vector<std::uint8_t> coverage;
    };

    Typeface(const std::string& file, float size, float line);

    float line_height() const { return line; }
    const Sheet& sheet() const { return letters; }

    /// A character that the game has no letter for shows as "?".
    const Glyph& glyph(char32_t character) const;

    /// Breaks at every "#", and between words where a line would pass a `wrap_width` above 0.
    std::vector<std::u32string> lines(std::string_view text, float wrap_width = 0) const;

    float width(std::u32string_view one_line) const;
    /// The width of the text's widest line.
    float width(std::string_view text) const;

private:
    float line;
    Sheet letters;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace quorvash
