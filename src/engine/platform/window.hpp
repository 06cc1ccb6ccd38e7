#pragma once

#include <string>

#include "engine/core/math.hpp"

namespace quorvash {

enum class QuestionId : int {};

/// How pictures reach the screen.
struct ScreenTiming {
    double refresh_rate = 0;        ///< New pictures a second; 0 where the system does not say.
    bool waits_for_screen = false;  ///< Showing a picture waits for the screen to take it.
};

/// The system's own pointer is never shown over it: the game draws one.
class Window {
public:
    virtual ~Window() = default;

    /// In pixels, never below 1 by 1.
    virtual Pixels size() const = 0;

    /// Follows `set_fullscreen` at once, and also the window system's own switch.
    virtual bool fullscreen() const = 0;
    virtual void set_fullscreen(bool fullscreen) = 0;

    virtual void move_pointer(Vec2 pixel) = 0;

    /// What the window system says of its screen.
    virtual ScreenTiming timing() const { return {}; }

    /// Neither waits. The answer to a yes-or-no question arrives with a later frame's input.
    virtual void show_message(const std::string& text) = 0;
    virtual QuestionId ask(const std::string& question) = 0;
};

}  // namespace quorvash
