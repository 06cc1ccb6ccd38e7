#pragma once

#include <map>

#include "engine/platform/renderer.hpp"

namespace quorvash {

/// Keeps what the last frame drew.
class RecordingRenderer final : public Renderer {
public:
    struct Draw {
        Pass pass;
        Texture texture;
        Material material;
        Mesh triangles;  ///< Where they ended up, in the pass's space.

        Rect bounds() const;
    };

    enum class ShaderSwitch { passthrough, reset };

    std::vector<Draw> draws;
    std::map<MeshId, Mesh> meshes;
    int meshes_created = 0;
    std::vector<ShaderSwitch> shader_switches;  ///< Since the start.

    /// The draws with any frame of an image, or with a font.
    std::vector<Draw> draws_with(Texture texture) const;

    MeshId create_mesh(std::span<const Vertex> triangles) override;
    void destroy_mesh(MeshId mesh) override { meshes.erase(mesh); }
    void begin_frame() override { draws.clear(); }
    void begin_pass(const Pass& pass) override { current_pass = pass; }
    void draw_mesh(MeshId mesh, const Mat4& transform, Texture texture, const Material& material) override;
    void draw_triangles(std::span<const Vertex> triangles, Texture texture, const Material& material) override;
    void end_frame() override {}
    void set_passthrough_shader() override { shader_switches.push_back(ShaderSwitch::passthrough); }
    void reset_shader() override { shader_switches.push_back(ShaderSwitch::reset); }

private:
    Pass current_pass;
};

}  // namespace quorvash
