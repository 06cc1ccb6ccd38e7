/*
 * Turns sprites, rectangles, texts and models into draw calls for the renderer. Flat things are
 * first laid out as quads in `pending`, which submit then transforms, colours, draws and empties.
 * The material and transform in `state` apply to whatever is drawn next; begin_pass and
 * look_through reset them, and with changes them for a while.
 */
#include "engine/graphics/canvas.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/content/content.hpp"

namespace quorvash {
namespace {

constexpr int half_opacity = 128;

/// How much of a text's extent lies before its point: none, half or all.
template <class Alignment>
float share_before(Alignment alignment) {
    // This needs the enumerators to count 0, 1, 2, giving 0, 0.5 and 1.
    return static_cast<int>(alignment) / 2.f;
}

}  // namespace

void Canvas::begin_pass(int view, const Rect& port, Vec2 size) {
    constexpr float depth_range = 1000;
    current_view = view;
    current_port = port;
    state = {};
    // Bottom and top are given as size.y and 0, which puts the origin at the top left with y
    // growing downward.
    renderer.begin_pass({port, glm::ortho(0.f, size.x, size.y, 0.f, -depth_range, depth_range)});
}

// Call this after begin_pass, whose port it reuses. It replaces the whole state, so earlier
// changes to material or transform are gone.
void Canvas::look_through(const Camera& camera, const Lights& lights) {
    state = {.material = {.lighting = true, .alpha_test = half_opacity, .depth_test = true}};

    // With y growing downward and z upward, the map is left-handed.
    const Mat4 turn = glm::lookAtLH(Vec3{}, camera.forward, camera.up);
    const Mat4 lens =
        glm::perspectiveLH_NO(radians(camera.field_of_view), camera.aspect, camera.near_plane, camera.far_plane);
    // The view is turned about the origin, so the eye has to be moved there first; the rightmost
    // matrix acts first.
    renderer.begin_pass({current_port, lens * turn * placed_at(-camera.eye), lights});
}

Canvas::Restorer Canvas::with(const Changes& changes) {
    // The copy must be taken before any change, as it is what the Restorer is given to go back to.
    const State before = state;
    Material& material = state.material;
    material.lighting = changes.lighting.value_or(material.lighting);
    material.alpha_test = changes.alpha_test.value_or(material.alpha_test);
    material.repeat = changes.repeat.value_or(material.repeat);
    material.filtered = changes.filtered.value_or(material.filtered);
    material.depth_test = changes.depth_test.value_or(material.depth_test);
    material.depth_write = changes.depth_write.value_or(material.depth_write);
    // A given transform replaces the current one and is not multiplied onto it.
    state.transform = changes.transform.value_or(state.transform);
    return {state, before};
}

void Canvas::model(const Model& model, Texture texture, const Mat4& transform) {
    // The mesh is drawn with the given transform alone; state.transform plays no part, unlike for
    // sprites and texts.
    if (model) renderer.draw_mesh(model.id(), transform, texture, state.material);
}

void Canvas::sprite(Image image, Vec2 at, const SpriteStyle& style) {
    const ImageInfo& info = content[image];
    add_floor(pending, info.area, 0);
    // Frames wrap round, so frame 7 of 4 shows frame 3.
    submit({image, style.frame % info.frames}, style.colour,
           state.transform * placed_at({at, style.height}, style.angle, {Vec2{style.scale}, 1}));
}

void Canvas::stretched(Image image, const Rect& area, Colour colour, int frame) {
    add_floor(pending, area, 0);
    submit({image, frame % content[image].frames}, colour, state.transform);
}

void Canvas::rectangle(const Rect& area, Colour colour, float height) {
    add_floor(pending, area, height);
    submit({}, colour, state.transform);
}

void Canvas::text(std::string_view text, Vec2 at, const TextStyle& style) {
    const Typeface& face = content[style.font];
    const auto lines = face.lines(text, style.wrap_width);
    const float spacing = style.line_spacing > 0 ? style.line_spacing : face.line_height();
    const float block_height = spacing * (lines.size() - 1) + face.line_height();

    Vec2 pen{0, -block_height * share_before(style.anchor)};
    for (const auto& line : lines) {
        pen.x = -face.width(line) * share_before(style.align);
        for (const char32_t character : line) {
            const auto& glyph = face.glyph(character);
            if (character != U' ') add_floor(pending, glyph.quad.moved(pen), 0, glyph.uv);
            pen.x += glyph.advance;
        }
        pen.y += spacing;
    }
    // Layout is in the typeface's own units and scaled only here, so wrap_width and line_spacing
    // are measured before scaling.
    submit(style.font, style.colour, state.transform * placed_at({at, style.height}, 0, {style.scale, style.scale, 1}));
}

void Canvas::submit(Texture texture, Colour colour, const Mat4& transform) {
    for (Vertex& vertex : pending) {
        vertex.position = transform * glm::vec4{vertex.position, 1};
        vertex.colour = colour;
    }
    if (!pending.empty()) renderer.draw_triangles(pending, texture, state.material);
    // Without this, the next draw would repeat these quads, already transformed.
    pending.clear();
}

}  // namespace quorvash
