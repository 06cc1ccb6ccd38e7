#include "platform/desktop/gl/offscreen_surface.hpp"

#include <algorithm>

#include <epoxy/gl.h>
#include <glm/common.hpp>

// What is the same on every system, once the system has made the context current.
namespace quorvash {
namespace {

void attach(GLuint buffer, GLenum format, GLenum attachment, Pixels size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void OffscreenSurface::make_frame(Pixels size) {
    // These go with the context.
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glGenRenderbuffers(1, &colour_buffer);
    glGenRenderbuffers(1, &depth_buffer);
    resize(size);
}

void OffscreenSurface::resize(Pixels size) {
    pixels = glm::max(size, 1);
    attach(colour_buffer, GL_RGBA8, GL_COLOR_ATTACHMENT0, pixels);
    attach(depth_buffer, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, pixels);
}

Picture OffscreenSurface::read() const {
    Picture picture{pixels};
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL counts rows from the bottom.
    for (int y = 0; y < pixels.y / 2; ++y)
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y + 1), &picture.at(0, pixels.y - 1 - y));
    return picture;
}

void OffscreenSurface::present() { glFinish(); }

}  // namespace quorvash
