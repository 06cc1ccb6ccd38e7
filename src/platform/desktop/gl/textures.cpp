/*
 * Hands out the textures that drawing asks for, and the four samplers that say how to read them.
 * An image announced through expect is decoded by the workers and taken in by load_some, while one
 * that is drawn sooner is taken from the decoder on the spot. Both ways end in frames_of, which
 * also stamps the image with the current scene, and begin_scene frees images by that stamp. Fonts
 * are made at first use and then kept.
 */
#include "platform/desktop/gl/textures.hpp"

#include "engine/content/content.hpp"

namespace quorvash {
namespace {

// An image last used in scene 5 is still held during scene 7 and freed as scene 8 begins, since 8
// - 5 is more than 2.
constexpr int scenes_remembered = 2;

/// Reading one mipmap costs half as much as blending two. Leaning to the larger keeps text and outlines crisp, while a
/// pixel still spans fewer than two texels, so nothing shimmers.
constexpr float sharpening = -0.4f;

void set_up(GLuint sampler, const Material& material) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(sampler, axis, material.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, material.filtered ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, material.filtered ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST);
    glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, sharpening);
}

}  // namespace

Textures::Textures(const Content& content, std::optional<int> screen_height)
    : content{content}, decoder{content, screen_height}, fonts(content.fonts.size()), images(content.images.size()) {
    glGenSamplers(samplers.size(), samplers.data());
    // The four mixes fill slots 0 to 3, because sampler() counts repeat as 1 and filtered as 2.
    for (const bool repeat : {false, true}) {
        for (const bool filtered : {false, true}) {
            const Material material{.repeat = repeat, .filtered = filtered};
            set_up(sampler(material), material);
        }
    }
}

const GlTexture& Textures::operator[](Texture texture) {
    switch (texture.kind) {
        case Texture::Kind::image: {
            const auto& frames = frames_of(static_cast<Image>(texture.index));
            // Frame numbers wrap round: frame 5 of an image with 4 frames gives frame 1.
            return frames[static_cast<std::size_t>(texture.frame) % frames.size()];
        }
        case Texture::Kind::font: {
            std::optional<GlTexture>& font = fonts[texture.index];
            return font ? *font : font.emplace(content.fonts[texture.index].sheet());
        }
        case Texture::Kind::plain: break;
    }
    return plain;
}

void Textures::expect(Image image) {
    // Calling use stamps the image even while it has no frames yet. Empty frames are the sign that
    // it still has to be decoded.
    if (use(image).frames.empty()) decoder.ask_for(image);
}

void Textures::load_some() {
    for (const Image image : decoder.ready()) frames_of(image);
}

void Textures::begin_scene() {
    ++scene;
    for (HeldImage& image : images) {
        // The entry itself stays, so a later use finds it empty and loads the image again.
        if (scene - image.last_scene > scenes_remembered) image.frames.clear();
    }
}

Textures::HeldImage& Textures::use(Image image) {
    HeldImage& held = images[static_cast<std::size_t>(image)];
    held.last_scene = scene;
    return held;
}

const std::vector<GlTexture>& Textures::frames_of(Image image) {
    std::vector<GlTexture>& frames = use(image).frames;
    if (frames.empty()) {
        for (const Mipmaps& frame : decoder.take(image)) frames.emplace_back(frame);
    }
    return frames;
}

}  // namespace quorvash
