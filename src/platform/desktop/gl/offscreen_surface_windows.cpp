#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/desktop/gl/offscreen_surface.hpp"

namespace quorvash {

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

    make_frame(size);
}

OffscreenSurface::~OffscreenSurface() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(static_cast<SDL_Window*>(display));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace quorvash
