#pragma once

#include <future>
#include <map>

#include <epoxy/gl.h>

#include "engine/platform/renderer.hpp"
#include "platform/desktop/gl/mipmaps.hpp"

namespace quorvash {

struct Content;

struct GlTexture {
    GLuint name = 0;  ///< 0 is plain white.
    Pixels size{};
    bool opaque = true;
};

/// A texture for each font and for each frame of each image, so that frames can tile and never bleed into each other.
class Textures {
public:
    explicit Textures(const Content& content);
    Textures(const Textures&) = delete;
    ~Textures();

    /// Loads it now if need be. Throws ContentError.
    const GlTexture& operator[](Texture texture);
    /// How to read a texture: bind this beside it.
    GLuint sampler(bool repeat) const { return samplers[repeat]; }

    /// Takes in what the worker threads have decoded and gives them more, without waiting. Throws ContentError.
    void load_some();
    bool all_loaded() const { return next_to_decode == images.size() && decoding.empty(); }

private:
    const Content& content;
    std::array<GLuint, 2> samplers{};
    GlTexture plain;
    std::vector<GlTexture> fonts;
    std::vector<std::vector<GlTexture>> images;
    std::map<std::size_t, std::future<std::vector<Mipmaps>>> decoding;
    std::size_t next_to_decode = 0;

    void load(std::size_t image);
};

}  // namespace quorvash
