#pragma once

#include <optional>

#include "platform/desktop/gl/draw_list.hpp"

namespace quorvash {

bool all_opaque(std::span<const Vertex> vertices);

/// A mesh that is drawn again and again. A large one lies on the graphics device. A small one joins the frame's loose
/// triangles, which is cheaper than a draw call of its own. A level's floors and walls reach far beyond the view, so a
/// mesh is cut into stretches, and those out of sight are left out.
class FrozenMesh {
public:
    explicit FrozenMesh(std::span<const Vertex> triangles);

    bool opaque() const { return is_opaque; }
    void add_to(DrawList& list, const Mat4& transform, const DrawState& state) const;

private:
    /// Some triangles in a row, and the box round them.
    struct Stretch {
        int first;
        int count;
        Vec3 lowest;
        Vec3 highest;

        bool out_of_sight(const Mat4& to_clip_space) const;
    };

    bool is_opaque;
    std::vector<Stretch> stretches;
    Mesh small;
    std::optional<VertexBuffer> large;

    void add_small(DrawList& list, const Mat4& transform, const DrawState& state) const;
};

}  // namespace quorvash
