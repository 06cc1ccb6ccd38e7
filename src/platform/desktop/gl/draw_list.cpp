/*
 * Collects triangles into batches for each pass and sends them to OpenGL when draw is called.
 * Loose vertices from all passes gather in one list that is uploaded once, while batches of other
 * buffers only point to them, so those buffers must stay alive and in place until then.
 * Neighbouring batches that agree are joined to save draw calls. Both add methods need a pass to
 * have been begun, and draw empties the lists.
 */
#include "platform/desktop/gl/draw_list.hpp"

#include <utility>

namespace quorvash {
namespace {

const Lights full_brightness{.ambient = white};

void enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void change_state(const DrawState* from, const DrawState& to) {
    if (!from || from->texture != to.texture) glBindTexture(GL_TEXTURE_2D, to.texture);
    if (!from || from->sampler != to.sampler) glBindSampler(0, to.sampler);
    if (!from || from->blend != to.blend) enable(GL_BLEND, to.blend);
    if (!from || from->depth != to.depth) {
        enable(GL_DEPTH_TEST, to.depth != Depth::ignore);
        glDepthMask(to.depth == Depth::test_and_write);
    }
}

}  // namespace

// The span returned points into the growing list, so it holds only until the next loose triangles
// are added or the list is drawn.
std::span<Vertex> DrawList::add(std::span<const Vertex> triangles, const DrawState& state) {
    auto& batches = passes.back().batches;
    if (batches.empty() || batches.back().buffer != &loose_buffer || batches.back().state != state)
        batches.push_back({state, &loose_buffer, static_cast<int>(loose_vertices.size()), 0});
    batches.back().count += triangles.size();
    return {loose_vertices.insert(loose_vertices.end(), triangles.begin(), triangles.end()), triangles.size()};
}

// Vertices 0 to 5 followed by a call with first 6 make one batch, if buffer, state and transform
// agree; a gap starts another.
void DrawList::add(const VertexBuffer& buffer, int first, int count, const Mat4& transform, const DrawState& state) {
    const auto runs_on_from = [&](const Batch& last) {
        return last.buffer == &buffer && last.first + last.count == first && last.state == state &&
               last.transform == transform;
    };
    auto& batches = passes.back().batches;
    if (batches.empty() || !runs_on_from(batches.back())) batches.push_back({state, &buffer, first, 0, transform});
    batches.back().count += count;
}

void DrawList::draw(Pixels target) {
    loose_buffer.fill(loose_vertices, GL_STREAM_DRAW);
    // Colours are expected to be already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    for (const PassBatches& each : passes) {
        const Rect& port = each.pass.port;
        // OpenGL counts rows from the bottom: in a target 720 high, a port whose bottom is at 200
        // starts at 520.
        glViewport(rounded(port.left), target.y - rounded(port.bottom), rounded(port.width()), rounded(port.height()));
        draw(each);
    }
    passes.clear();
    loose_vertices.clear();
}

void DrawList::draw(const PassBatches& each) {
    const int point_lights = count_point_lights(each.pass.lights);
    // Nothing is assumed from the pass before, so the first batch sets the whole state.
    const DrawState* state_in_use = nullptr;
    const Shader* shader_in_use = nullptr;
    const VertexBuffer* buffer_in_use = nullptr;
    for (const auto& [state, buffer, first, count, transform] : each.batches) {
        // Unlit batches ask for no point lights, so they share a shader whatever lights the pass
        // has.
        const ShaderFeatures features{.textured = state.texture != 0,
                                      .alpha_test = state.alpha_test > 0,
                                      .point_lights = state.lit ? point_lights : 0};
        // A shader is built when its features are first met, and kept.
        Shader& shader = shaders.try_emplace(features, features).first->second;
        if (std::exchange(shader_in_use, &shader) != &shader) shader.use();
        shader.set_view_projection(each.pass.view_projection);
        shader.set_lights(state.lit ? each.pass.lights : full_brightness);
        shader.set_transform(transform);
        shader.set_alpha_test(state.alpha_test);

        // The pointer stays good because the batches do not change while they are drawn.
        change_state(std::exchange(state_in_use, &state), state);
        if (std::exchange(buffer_in_use, buffer) != buffer) buffer->bind();
        glDrawArrays(GL_TRIANGLES, first, count);
    }
}

}  // namespace quorvash
