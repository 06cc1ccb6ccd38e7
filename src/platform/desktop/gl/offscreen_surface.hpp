#pragma once

#include "platform/desktop/gl/picture.hpp"
#include "platform/desktop/gl/surface.hpp"

namespace quorvash {

/// A frame in memory, with an OpenGL context that needs no display.
class OffscreenSurface final : public Surface {
public:
    explicit OffscreenSurface(Pixels size);
    OffscreenSurface(const OffscreenSurface&) = delete;
    ~OffscreenSurface() override;

    void resize(Pixels size);
    Picture read() const;

    Pixels size() const override { return pixels; }
    void present() override;

private:
    void* display;
    void* context = nullptr;
    unsigned colour_buffer = 0;
    unsigned depth_buffer = 0;
    Pixels pixels{};

    /// The frame buffer that the pictures are drawn into, once the system's context is current.
    void make_frame(Pixels size);
};

}  // namespace quorvash
