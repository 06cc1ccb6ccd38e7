/*
 * Makes an OpenGL 3.3 context through EGL with neither window nor surface, and takes it down
 * again. It must be current before `make_frame`, which calls OpenGL.
 */
#include <array>
#include <stdexcept>

#include <epoxy/egl.h>

#include "platform/desktop/gl/offscreen_surface.hpp"

namespace quorvash {

OffscreenSurface::OffscreenSurface(Pixels size)
    : display{eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)} {
    constexpr std::array<EGLint, 5> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_API))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version.data());
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error{"Drawing without a display needs Mesa's EGL with OpenGL 3.3."};

    make_frame(size);
}

OffscreenSurface::~OffscreenSurface() {
    // EGL puts off destroying a context while it is current, so it is let go first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

}  // namespace quorvash
