#include <stdexcept>
#include <string>

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/common.hpp>

#include "platform/desktop/gl/offscreen_surface.hpp"

namespace quorvash {
namespace {

void attach(GLuint buffer, GLenum format, GLenum attachment, Pixels size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

// Windows has no context without a window, so this one belongs to a small window that is never shown.
OffscreenSurface::OffscreenSurface(Pixels size) : display{nullptr} {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        display = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (display) context = SDL_GL_CreateContext(static_cast<SDL_Window*>(display));
    }
    if (!context)
        throw std::runtime_error{std::string{"Drawing without a display needs OpenGL 3.3: "} + SDL_GetError()};

    // These go with the context.
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glGenRenderbuffers(1, &colour_buffer);
    glGenRenderbuffers(1, &depth_buffer);
    resize(size);
}

OffscreenSurface::~OffscreenSurface() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(static_cast<SDL_Window*>(display));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
