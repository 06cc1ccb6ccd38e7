#pragma once

#include <utility>

#include <epoxy/gl.h>

#include "engine/content/typeface.hpp"
#include "platform/desktop/gl/mipmaps.hpp"

namespace quorvash {

/// One picture and its mipmaps on the graphics device. The default is plain white.
class GlTexture {
public:
    GlTexture() = default;
    explicit GlTexture(const Mipmaps& mipmaps, GLint format = GL_RGBA8);
    explicit GlTexture(const Typeface::Sheet& letters);
    GlTexture(GlTexture&& other) noexcept : id{std::exchange(other.id, 0)}, is_opaque{other.is_opaque} {}
    ~GlTexture() { glDeleteTextures(1, &id); }

    GLuint name() const { return id; }
    bool opaque() const { return is_opaque; }

private:
    GLuint id = 0;
    bool is_opaque = true;
};

}  // namespace quorvash
