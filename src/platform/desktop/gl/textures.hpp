#pragma once

#include "engine/platform/renderer.hpp"
#include "platform/desktop/gl/gl_texture.hpp"
#include "platform/desktop/gl/image_decoder.hpp"

namespace quorvash {

/// A texture for each font, and for each frame of each image in use, so that frames can tile and never bleed into each
/// other.
class Textures {
public:
    /// Given the height of the tallest screen, in pixels, it saves the memory of detail that could never be seen.
    explicit Textures(const Content& content, std::optional<int> screen_height = {});
    Textures(const Textures&) = delete;
    ~Textures() { glDeleteSamplers(samplers.size(), samplers.data()); }

    /// Loads it now if need be. Throws ContentError.
    const GlTexture& operator[](Texture texture);
    /// How to read a texture: bind this beside it.
    GLuint sampler(const Material& material) const { return samplers[material.repeat + 2 * material.filtered]; }

    /// Has it decoded on a worker thread.
    void expect(Image image);
    /// Takes in what the worker threads have decoded, without waiting. Throws ContentError.
    void load_some();
    bool all_loaded() const { return decoder.idle(); }

    /// Between frames. Frees the images that neither of the last two scenes has used: the menus' backdrop outlasts a
    /// level, and a level's images outlast its results.
    void begin_scene();

private:
    struct HeldImage {
        std::vector<GlTexture> frames;
        int last_scene = 0;
    };

    const Content& content;
    ImageDecoder decoder;
    std::array<GLuint, 4> samplers{};
    GlTexture plain;
    std::vector<std::optional<GlTexture>> fonts;
    std::vector<HeldImage> images;
    int scene = 0;

    HeldImage& use(Image image);
    const std::vector<GlTexture>& frames_of(Image image);
};

}  // namespace quorvash
