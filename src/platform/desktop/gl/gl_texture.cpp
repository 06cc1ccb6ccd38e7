#include "platform/desktop/gl/gl_texture.hpp"

#include <array>

namespace quorvash {
namespace {

Mipmaps in_red(const Typeface::Sheet& letters) {
    Picture picture{letters.size};
    std::ranges::transform(letters.coverage, picture.pixels.begin(), [](std::uint8_t cover) { return Colour{cover}; });
    return Mipmaps::of(std::move(picture), /*opaque=*/false);
}

}  // namespace

GlTexture::GlTexture(const Mipmaps& mipmaps, GLint format) : is_opaque{mipmaps.opaque} {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Told this first, the driver allocates all the levels at once and keeps no spare copy of the largest.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmaps.levels.size() - 1);
    for (int level = 0; const Picture& picture : mipmaps.levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, format, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
    }
}

/// White letters multiplied by their alpha are the same in all four channels, so one is stored.
GlTexture::GlTexture(const Typeface::Sheet& letters) : GlTexture{in_red(letters), GL_R8} {
    constexpr std::array<GLint, 4> all_from_red{GL_RED, GL_RED, GL_RED, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, all_from_red.data());
}

}  // namespace quorvash
