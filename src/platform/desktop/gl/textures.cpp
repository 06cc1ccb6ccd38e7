#include "platform/desktop/gl/textures.hpp"

#include "engine/content/content.hpp"

namespace quorvash {
namespace {

/// Decoded pixels wait in memory until the next frame, so only a few images are under way at a time.
constexpr std::size_t most_decoding = 6;

/// Reading one mipmap costs half as much as blending two. Leaning to the larger keeps text and outlines crisp, while a
/// pixel still spans fewer than two texels, so nothing shimmers.
constexpr float sharpening = -0.4f;

GlTexture upload(const Mipmaps& mipmaps, GLint format) {
    GlTexture texture{.size = mipmaps.levels.front().size, .opaque = mipmaps.opaque};
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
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

Textures::Textures(const Content& content)
    : content{content}, fonts(content.fonts.size()), images(content.images.size()) {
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
    std::vector<std::size_t> decoded;
    for (const auto& [image, frames] : decoding) {
        if (frames.wait_for(std::chrono::seconds{0}) == std::future_status::ready) decoded.push_back(image);
    }
    for (const std::size_t image : decoded) load(image);

    for (; next_to_decode < images.size() && decoding.size() < most_decoding; ++next_to_decode) {
        if (images[next_to_decode].empty())
            decoding[next_to_decode] = std::async(std::launch::async, decode_frames, content.images[next_to_decode]);
    }
}

void Textures::load(std::size_t image) {
    auto under_way = decoding.extract(image);
    for (const Mipmaps& frame : under_way ? under_way.mapped().get() : decode_frames(content.images[image]))
        images[image].push_back(upload(frame, GL_RGBA8));
}

}  // namespace quorvash
