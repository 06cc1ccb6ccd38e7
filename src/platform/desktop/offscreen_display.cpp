#include "platform/desktop/offscreen_display.hpp"

#include "platform/desktop/gl/gl_renderer.hpp"

namespace quorvash {

OffscreenDisplay::OffscreenDisplay(const Content& content, Pixels size)
    : surface{size},
      textures{std::make_unique<Textures>(content)},
      gl_renderer{std::make_unique<GlRenderer>(surface, *textures)} {}

OffscreenDisplay::~OffscreenDisplay() = default;

Renderer& OffscreenDisplay::renderer() { return *gl_renderer; }

}  // namespace quorvash
