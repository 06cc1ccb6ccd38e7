/*
 * Turns draw calls into entries of the draw list, with a state worked out from texture, material
 * and vertices, and draws them when the frame ends. A destroyed mesh stays in the map until the
 * next `begin_frame`, because the list may still point to its buffer.
 */
#include "platform/desktop/gl/gl_renderer.hpp"

namespace quorvash {

MeshId GlRenderer::create_mesh(std::span<const Vertex> triangles) {
    const MeshId id{meshes_created++};
    meshes.try_emplace(id, triangles);
    return id;
}

void GlRenderer::begin_frame() {
    for (const MeshId mesh : doomed) meshes.erase(mesh);
    doomed.clear();

    // `glClear` obeys the depth mask, so a mask left off by the last batch would keep the old
    // depths.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::draw_mesh(MeshId mesh, const Mat4& transform, Texture texture, const Material& material) {
    const FrozenMesh& frozen = meshes.at(mesh);
    frozen.add_to(list, transform, state_for(textures[texture], material, frozen.opaque()));
}

void GlRenderer::draw_triangles(std::span<const Vertex> triangles, Texture texture, const Material& material) {
    draw_triangles(triangles, textures[texture], material);
}

void GlRenderer::draw_triangles(std::span<const Vertex> triangles, const GlTexture& texture, const Material& material) {
    const bool invisible = std::ranges::all_of(triangles, [](const Vertex& vertex) { return vertex.colour.a == 0; });
    // Without an alpha test, clear triangles may still have to write their depth, so they are
    // kept.
    if (invisible && material.alpha_test > 0) return;
    list.add(triangles, state_for(texture, material, all_opaque(triangles)));
}

void GlRenderer::end_frame() {
    flush();
    surface.present();
    textures.load_some();
}

DrawState GlRenderer::state_for(const GlTexture& texture, const Material& material, bool opaque_vertices) const {
    const bool opaque = texture.opaque() && opaque_vertices;
    const Depth depth = !material.depth_test   ? Depth::ignore
                        : material.depth_write ? Depth::test_and_write
                                               : Depth::test;
    // Blending a clear pixel changes nothing, so dropping it matters only where it would leave its depth behind.
    const bool drops_pixels = !opaque && (material.alpha_test > 1 || depth == Depth::test_and_write);
    // A limit of 128 stays for anything not opaque, while a limit of 1 becomes 0 unless depth is
    // written. Fewer states then differ, and more runs can be drawn as one.
    return {.texture = texture.name(),
            .sampler = textures.sampler(material),
            .lit = material.lighting,
            .blend = !opaque,
            .alpha_test = drops_pixels ? material.alpha_test : 0,
            .depth = depth};
}

}  // namespace quorvash
