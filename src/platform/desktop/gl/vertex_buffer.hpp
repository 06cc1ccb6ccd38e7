#pragma once

#include <span>

#include <epoxy/gl.h>

#include "engine/graphics/mesh.hpp"

namespace quorvash {

/// Vertices on the graphics device, laid out for the shader.
class VertexBuffer {
public:
    VertexBuffer();
    VertexBuffer(const VertexBuffer&) = delete;
    ~VertexBuffer();

    void fill(std::span<const Vertex> vertices, GLenum usage);
    void bind() const { glBindVertexArray(layout); }

private:
    GLuint layout = 0;
    GLuint buffer = 0;
};

}  // namespace quorvash
