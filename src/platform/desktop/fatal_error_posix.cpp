#include <fcntl.h>
#include <unistd.h>

#include "platform/desktop/fatal_error.hpp"
#include "platform/desktop/sdl_window.hpp"

namespace quorvash {

void show_fatal_error(const std::string& message) {
    // The box gets a process of its own, so that the game exits at once even where nobody is there to close it.
    if (fork() != 0) return;
    const int nowhere = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, window_title, message.c_str(), nullptr);
    _exit(0);
}

}  // namespace quorvash
