/*
 * Records each draw with its pass, texture, material and own copy of the triangles, in the order
 * of the calls. Mesh draws go through `draw_triangles` and are then transformed in place, so both
 * kinds show where they ended up.
 */
#include "platform/headless/recording_renderer.hpp"

namespace quorvash {

Rect RecordingRenderer::Draw::bounds() const {
    // Starting at the first vertex keeps the origin out of the bounds. A draw without vertices
    // throws here.
    Rect area = Rect::at(triangles.at(0).position, {});
    for (const Vertex& vertex : triangles) {
        const Vec3 at = vertex.position;
        area = {std::min(area.left, at.x), std::min(area.top, at.y), std::max(area.right, at.x),
                std::max(area.bottom, at.y)};
    }
    return area;
}

std::vector<RecordingRenderer::Draw> RecordingRenderer::draws_with(Texture texture) const {
    std::vector<Draw> found;
    std::ranges::copy_if(draws, std::back_inserter(found), [&](const Draw& draw) {
        return draw.texture.kind == texture.kind && draw.texture.index == texture.index;
    });
    return found;
}

MeshId RecordingRenderer::create_mesh(std::span<const Vertex> triangles) {
    // Ids start at 1 and are not reused after a mesh is destroyed.
    const auto id = static_cast<MeshId>(++meshes_created);
    meshes[id].assign(triangles.begin(), triangles.end());
    return id;
}

void RecordingRenderer::draw_mesh(MeshId mesh, const Mat4& transform, Texture texture, const Material& material) {
    draw_triangles(meshes.at(mesh), texture, material);
    // Only the recorded copy is transformed, so the stored mesh is unchanged for its next draw.
    for (Vertex& vertex : draws.back().triangles) vertex.position = transform * glm::vec4{vertex.position, 1};
}

void RecordingRenderer::draw_triangles(std::span<const Vertex> triangles, Texture texture, const Material& material) {
    draws.push_back({current_pass, texture, material, {triangles.begin(), triangles.end()}});
}

}  // namespace quorvash
