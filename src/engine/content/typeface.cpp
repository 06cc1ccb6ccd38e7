#include "engine/content/typeface.hpp"

#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/content/content_error.hpp"
#include "engine/content/system_path.hpp"
#include "engine/core/utf8.hpp"

namespace quorvash {
namespace {

/// The largest text is drawn at 0.6 scale on a screen 480 units high, so this gives it a texel to each pixel at 2160p.
constexpr float pixels_per_unit = 2.7;
constexpr int sheet_width = 1024;
/// Clear pixels round each letter keep its neighbours out of the smaller mipmaps.
constexpr int margin = 4;

std::u32string alphabet() {
    std::u32string characters = U"¡¿ÁÉÍÓÚÜÑáéíóúüñ©";
    for (char32_t character = U' '; character <= U'~'; ++character) characters += character;
    return characters;
}

/// Fills a sheet row by row, and lengthens it as needed.
class Packer {
public:
    explicit Packer(Typeface::Sheet& sheet) : sheet{sheet} {}

    Rect add(const FT_Bitmap& bitmap) {
        const Pixels size = Pixels{bitmap.width, bitmap.rows} + 2 * margin;
        if (pen.x + size.x > sheet_width) pen = {0, sheet.size.y};
        sheet.size = {sheet_width, std::max(sheet.size.y, pen.y + size.y)};
        sheet.coverage.resize(sheet.size.x * sheet.size.y);
        for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
            std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width,
                        &sheet.coverage[(pen.y + margin + row) * sheet_width + pen.x + margin]);
        }
        const Rect area = Rect::at(pen, size);
        pen.x += size.x;
        return area;
    }

private:
    Typeface::Sheet& sheet;
    Pixels pen{};
};

}  // namespace

Typeface::Typeface(const std::string& file, float size, float line) : line{line} {
    // Read here, and not by FreeType, which would take the path in the system's narrow form. It outlives the face.
    const std::optional<std::string> bytes = read_file(file);
    if (!bytes) throw ContentError{file, "is missing or cannot be read"};
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const auto check = [&](FT_Error error) {
        if (error != FT_Err_Ok) throw ContentError{file, "is not a usable font"};
    };
    check(FT_Init_FreeType(&library));
    const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> owner{library, FT_Done_FreeType};
    check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes->data()),
                             static_cast<FT_Long>(bytes->size()), 0, &face));
    check(FT_Set_Pixel_Sizes(face, 0, rounded(size * pixels_per_unit)));

    const auto render = [&](char32_t character) -> const FT_GlyphSlotRec& {
        check(FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
        return *face->glyph;
    };
    // Capitals stand in the middle of the line, so that a label looks centred in any face.
    const float baseline = (line * pixels_per_unit + render(U'H').bitmap_top) / 2;

    Packer packer{letters};
    for (const char32_t character : alphabet()) {
        const auto& slot = render(character);
        const Rect area = packer.add(slot.bitmap);
        const Vec2 corner{slot.bitmap_left - margin, baseline - slot.bitmap_top - margin};
        glyphs[character] = {.quad = Rect::at(corner / pixels_per_unit, area.size() / pixels_per_unit),
                             .uv = area,
                             .advance = slot.advance.x / 64.f / pixels_per_unit};
    }
    const Vec2 sheet_size = letters.size;
    for (auto& [character, glyph] : glyphs)
        glyph.uv = Rect::at(glyph.uv.corner() / sheet_size, glyph.uv.size() / sheet_size);
}

const Typeface::Glyph& Typeface::glyph(char32_t character) const {
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second : glyphs.at(U'?');
}

std::vector<std::u32string> Typeface::lines(std::string_view text, float wrap_width) const {
    std::vector<std::u32string> result(1);
    for (const char32_t character : decode_utf8(text)) {
        if (character == U'#') {
            result.emplace_back();
            continue;
        }
        std::u32string& last = result.back();
        last += character;
        if (wrap_width <= 0 || character == U' ' || width(last) <= wrap_width) continue;
        if (const auto blank = last.rfind(U' '); blank != std::u32string::npos) {
            std::u32string word = last.substr(blank + 1);
            last.resize(blank);
            result.push_back(std::move(word));
        }
    }
    return result;
}

float Typeface::width(std::u32string_view one_line) const {
    float total = 0;
    for (const char32_t character : one_line) total += glyph(character).advance;
    return total;
}

float Typeface::width(std::string_view text) const {
    float widest = 0;
    for (const auto& one_line : lines(text)) widest = std::max(widest, width(one_line));
    return widest;
}

}  // namespace quorvash
