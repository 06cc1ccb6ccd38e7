#pragma once

#include <optional>

#include "platform/desktop/gl/draw_list.hpp"

namespace quorvash {

bool all_opaque(std::span<const Vertex> vertices);

/// A mesh that is drawn again and again. A large one lies on the graphics device. A small one joins the frame's loose
/// triangles, which is cheaper than a draw call of its own.
class FrozenMesh {
public:
    explicit FrozenMesh(std::span<const Vertex> triangles);

    bool opaque() const { return is_opaque; }
    void add_to(DrawList& list, const Mat4& transform, const DrawState& state) const;

private:
    int vertex_count;
    bool is_opaque;
    Vec3 lowest;
    Vec3 highest;
    Mesh small;
    std::optional<VertexBuffer> large;

    bool out_of_sight(const Mat4& to_clip_space) const;
};

}  // namespace quorvash
