#pragma once

#include <map>

#include "platform/desktop/gl/shader.hpp"
#include "platform/desktop/gl/vertex_buffer.hpp"

namespace quorvash {

enum class Depth { ignore, test, test_and_write };

/// Everything that must be equal for two runs of triangles to be drawn as one.
struct DrawState {
    GLuint texture = 0;  ///< 0 is plain white.
    GLuint sampler = 0;
    bool lit = false;
    bool blend = false;
    int alpha_test = 0;  ///< 0 drops nothing.
    Depth depth = Depth::ignore;

    bool operator==(const DrawState&) const = default;
};

/// Gathers a frame, and gives it to OpenGL with one upload of vertices and no needless change of state.
class DrawList {
public:
    void begin_pass(const Pass& pass) { passes.push_back({pass}); }
    const Pass& pass() const { return passes.back().pass; }

    /// The result is the list's own copy of the triangles, good until the next call.
    std::span<Vertex> add(std::span<const Vertex> triangles, const DrawState& state);
    /// The buffer must last until `draw`.
    void add(const VertexBuffer& buffer, int first, int count, const Mat4& transform, const DrawState& state);

    /// Draws all that was added on a target of this size, and forgets it.
    void draw(Pixels target);

private:
    struct Batch {
        DrawState state;
        const VertexBuffer* buffer;
        int first;
        int count;
        Mat4 transform{1};
    };

    struct PassBatches {
        Pass pass;
        std::vector<Batch> batches;
    };

    std::vector<PassBatches> passes;
    Mesh loose_vertices;
    VertexBuffer loose_buffer;
    std::map<ShaderFeatures, Shader> shaders;

    void draw(const PassBatches& pass);
};

}  // namespace quorvash
