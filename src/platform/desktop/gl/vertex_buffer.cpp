/*
 * Pairs a buffer of vertices with a vertex array that records how the shader reads them. The
 * constructor records the layout once, so drawing needs only bind. Refilling replaces the buffer's
 * contents but not the buffer, so the layout stays valid.
 */
#include "platform/desktop/gl/vertex_buffer.hpp"

#include "platform/desktop/gl/shader.hpp"

namespace quorvash {

VertexBuffer::VertexBuffer() {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &buffer);
    // The vertex array has to be bound first, as the attribute calls below write into the bound
    // one, and each takes its source from GL_ARRAY_BUFFER at that moment.
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto describe = [](Shader::Attribute attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Types other than float are normalized, so a colour byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(Shader::position, 3, GL_FLOAT, offsetof(Vertex, position));
    describe(Shader::normal, 3, GL_FLOAT, offsetof(Vertex, normal));
    describe(Shader::uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(Shader::colour, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
}

VertexBuffer::~VertexBuffer() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &buffer);
}

void VertexBuffer::fill(std::span<const Vertex> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
}

}  // namespace quorvash
