// The least that any game on SDL and OpenGL must do: the floor for the time to start and for memory. It is a program of
// its own so that it loads none of the game's other libraries. It prints a line when its window is open and another
// when it has shown some frames, and then waits to be ended.

#include <cstdio>

#include <SDL.h>
#include <SDL_opengl.h>
#include <unistd.h>

namespace {

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

}  // namespace

int main() {
    constexpr int width = 1280, height = 720, frames = 10;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
    say("open");

    const auto clear = reinterpret_cast<decltype(&glClear)>(SDL_GL_GetProcAddress("glClear"));
    for (int frame = 0; frame < frames; ++frame) {
        clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    say("done");
    pause();
}
