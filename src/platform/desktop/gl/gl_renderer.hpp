#pragma once

#include <unordered_map>

#include "platform/desktop/gl/frozen_mesh.hpp"
#include "platform/desktop/gl/surface.hpp"
#include "platform/desktop/gl/textures.hpp"

namespace quorvash {

/// Draws with OpenGL 3.3. A texture or a shader that is not ready yet is made when first drawn with.
class GlRenderer final : public Renderer {
public:
    GlRenderer(Surface& surface, Textures& textures) : surface{surface}, textures{textures} {}

    MeshId create_mesh(std::span<const Vertex> triangles) override;
    void destroy_mesh(MeshId mesh) override { doomed.push_back(mesh); }

    void expect(Image image) override { textures.expect(image); }
    void begin_scene() override { textures.begin_scene(); }

    void begin_frame() override;
    void begin_pass(const Pass& pass) override { list.begin_pass(pass); }
    void draw_mesh(MeshId mesh, const Mat4& transform, Texture texture, const Material& material) override;
    void draw_triangles(std::span<const Vertex> triangles, Texture texture, const Material& material) override;
    void end_frame() override;

    void draw_triangles(std::span<const Vertex> triangles, const GlTexture& texture, const Material& material);
    /// Draws what has been gathered so far, without showing it.
    void flush() { list.draw(surface.size()); }

private:
    Surface& surface;
    Textures& textures;
    DrawList list;
    std::unordered_map<MeshId, FrozenMesh> meshes;
    std::vector<MeshId> doomed;  ///< The frame may still have to draw these.
    std::uint32_t meshes_created = 0;

    DrawState state_for(const GlTexture& texture, const Material& material, bool opaque_vertices) const;
};

}  // namespace quorvash
