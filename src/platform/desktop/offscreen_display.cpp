/*
 * Joins the textures and the renderer to an offscreen surface behind one pointer, which keeps
 * their types out of the header.
 */
#include "platform/desktop/offscreen_display.hpp"

#include "platform/desktop/gl/gl_renderer.hpp"

namespace quorvash {

struct OffscreenDisplay::Drawing {
    // Declared before the renderer, which is built with it; destruction runs in reverse.
    Textures textures;
    GlRenderer renderer;

    Drawing(const Content& content, Surface& surface) : textures{content}, renderer{surface, textures} {}
};

OffscreenDisplay::OffscreenDisplay(const Content& content, Pixels size)
    : surface{size}, drawing{std::make_unique<Drawing>(content, surface)} {}

// Defined here because unique_ptr needs the complete Drawing to delete it.
OffscreenDisplay::~OffscreenDisplay() = default;

Renderer& OffscreenDisplay::renderer() { return drawing->renderer; }

}  // namespace quorvash
