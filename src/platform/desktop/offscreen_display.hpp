#pragma once

#include <memory>

#include "engine/platform/renderer.hpp"
#include "platform/desktop/gl/offscreen_surface.hpp"

namespace quorvash {

struct Content;

/// The real renderer without a window, for tools and tests. Only one can exist at a time, and it must outlive whatever
/// holds its meshes. An image is loaded when it is first drawn.
class OffscreenDisplay {
public:
    OffscreenDisplay(const Content& content, Pixels size);
    ~OffscreenDisplay();

    Renderer& renderer();

    Pixels size() const { return surface.size(); }
    /// Between frames. The last frame is lost.
    void resize(Pixels size) { surface.resize(size); }

    Picture last_frame() const { return surface.read(); }
    void save_png(const std::string& file) const { last_frame().save_png(file); }

private:
    struct Drawing;

    OffscreenSurface surface;
    std::unique_ptr<Drawing> drawing;
};

}  // namespace quorvash
