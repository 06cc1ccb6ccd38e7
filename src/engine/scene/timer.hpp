#pragma once

#include <cstdint>
#include <functional>

namespace quorvash {

class Object;

/// Calls its owner back after a number of frames. Timers run between the begin step and the step, so one started in a
/// begin step counts that same frame, and one started later counts from the next.
class Timer {
public:
    enum class Clock {
        real,  ///< Runs on through a pause.
        play,  ///< Stands still while the scene is paused.
    };

    Timer(Object& owner, std::function<void()> handler, Clock clock = Clock::real);

    template <class Owner>
    Timer(Owner& owner, void (Owner::*handler)(), Clock clock = Clock::real)
        : Timer{owner, [&owner, handler] { (owner.*handler)(); }, clock} {}

    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Starts anew. Less than 1 frame stops it.
    void start(int frames);
    void stop() { due = 0; }

    bool running() const { return due != 0; }
    /// 0 when it is not running.
    int frames_left() const;

private:
    friend class Object;

    Object& owner;
    std::function<void()> handler;
    Clock clock;
    std::int64_t due = 0;

    std::int64_t now() const;
    void run_if_due();
};

}  // namespace quorvash
