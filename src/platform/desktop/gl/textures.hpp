#pragma once

#include <optional>

#include <epoxy/gl.h>

#include "engine/platform/renderer.hpp"
#include "platform/desktop/gl/image_decoder.hpp"

namespace quorvash {

struct GlTexture {
    GLuint name = 0;  ///< 0 is plain white.
    Pixels size{};
    bool opaque = true;
};

/// A texture for each font and for each frame of each image, so that frames can tile and never bleed into each other.
class Textures {
public:
    /// Given the height of the tallest screen, in pixels, it saves the memory of detail that could never be seen.
    Textures(const Content& content, ImageDecoder& decoder, std::optional<int> screen_height = {});
    Textures(const Textures&) = delete;
    ~Textures();

    /// Loads it now if need be. Throws ContentError.
    const GlTexture& operator[](Texture texture);
    /// How to read a texture: bind this beside it.
    GLuint sampler(bool repeat) const { return samplers[repeat]; }

    /// Takes in what the worker threads have decoded and gives them more, without waiting. Throws ContentError.
    void load_some();
    bool all_loaded() const { return decoder.all_taken(); }

private:
    const Content& content;
    ImageDecoder& decoder;
    std::optional<int> screen_height;
    std::array<GLuint, 2> samplers{};
    GlTexture plain;
    std::vector<GlTexture> fonts;
    std::vector<std::vector<GlTexture>> images;

    void load(std::size_t image);
};

}  // namespace quorvash
