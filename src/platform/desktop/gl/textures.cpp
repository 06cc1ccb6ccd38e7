#include "platform/desktop/gl/textures.hpp"

#include "engine/content/content.hpp"

namespace quorvash {
namespace {

/// No view is lower than this, in units.
constexpr float view_height = 480;

/// Reading one mipmap costs half as much as blending two. Leaning to the larger keeps text and outlines crisp, while a
/// pixel still spans fewer than two texels, so nothing shimmers.
constexpr float sharpening = -0.4f;

/// Whether half the size still has a texel for each pixel. A texture that its model sizes is 1 by 1 units, and is kept.
bool finer_than_screen(const Mipmaps& frame, const ImageInfo& image, int screen_height) {
    if (image.area.size() == Vec2{1} || frame.levels.size() == 1) return false;
    return at_least(frame.levels[1].size.y, image.area.height() * screen_height / view_height);
}

GlTexture upload(const Mipmaps& mipmaps, GLint format) {
    GlTexture texture{.size = mipmaps.levels.front().size, .opaque = mipmaps.opaque};
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    // Told this first, the driver allocates all the levels at once and keeps no spare copy of the largest.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmaps.levels.size() - 1);
    for (int level = 0; const Picture& picture : mipmaps.levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, format, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
    }
    return texture;
}

/// White letters multiplied by their alpha are the same in all four channels, so one is stored.
GlTexture upload(const Typeface::Sheet& sheet) {
    Picture letters{sheet.size};
    std::ranges::transform(sheet.coverage, letters.pixels.begin(), [](std::uint8_t cover) { return Colour{cover}; });
    const GlTexture texture = upload(Mipmaps::of(std::move(letters), /*opaque=*/false), GL_R8);
    constexpr std::array<GLint, 4> all_from_red{GL_RED, GL_RED, GL_RED, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, all_from_red.data());
    return texture;
}

}  // namespace

Textures::Textures(const Content& content, ImageDecoder& decoder, std::optional<int> screen_height)
    : content{content},
      decoder{decoder},
      screen_height{screen_height},
      fonts(content.fonts.size()),
      images(content.images.size()) {
    glGenSamplers(samplers.size(), samplers.data());
    for (const bool repeat : {false, true}) {
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(sampler(repeat), axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler(repeat), GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glSamplerParameterf(sampler(repeat), GL_TEXTURE_LOD_BIAS, sharpening);
    }
}

Textures::~Textures() {
    for (const GlTexture& font : fonts) glDeleteTextures(1, &font.name);
    for (const auto& frames : images) {
        for (const GlTexture& frame : frames) glDeleteTextures(1, &frame.name);
    }
    glDeleteSamplers(samplers.size(), samplers.data());
}

const GlTexture& Textures::operator[](Texture texture) {
    switch (texture.kind) {
        case Texture::Kind::image: {
            const auto& frames = images[texture.index];
            if (frames.empty()) load(texture.index);
            return frames[static_cast<std::size_t>(texture.frame) % frames.size()];
        }
        case Texture::Kind::font: {
            GlTexture& font = fonts[texture.index];
            if (font.name == 0) font = upload(content.fonts[texture.index].sheet());
            return font;
        }
        case Texture::Kind::plain: break;
    }
    return plain;
}

void Textures::load_some() {
    for (const std::size_t image : decoder.ready()) load(image);
    decoder.work_ahead();
}

void Textures::load(std::size_t image) {
    for (Mipmaps& frame : decoder.take(image)) {
        if (screen_height && finer_than_screen(frame, content.images[image], *screen_height))
            frame.levels.erase(frame.levels.begin());
        images[image].push_back(upload(frame, GL_RGBA8));
    }
}

}  // namespace quorvash
