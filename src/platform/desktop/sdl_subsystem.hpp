#pragma once

#include <SDL.h>

namespace quorvash {

/// Keeps a part of SDL running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : flags{flags}, started{SDL_InitSubSystem(flags) == 0} {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (started) SDL_QuitSubSystem(flags);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    explicit operator bool() const { return started; }

private:
    Uint32 flags;
    bool started;
};

}  // namespace quorvash
