/*
 * Counts by storing the tick at which the timer falls due, with 0 for stopped, and comparing it
 * with the scene's clock.
 */
#include "engine/scene/timer.hpp"

#include "engine/scene/scene.hpp"

namespace quorvash {

Timer::Timer(Object& owner, std::function<void()> handler, Clock clock)
    : owner{owner}, handler{std::move(handler)}, clock{clock} {
    owner.timers.push_back(this);
}

void Timer::start(int frames) { due = frames > 0 ? now() + frames : 0; }

int Timer::frames_left() const { return running() ? static_cast<int>(due - now()) : 0; }

std::int64_t Timer::now() const { return owner.scene().ticks(clock); }

void Timer::run_if_due() {
    if (!running() || due > now()) return;
    // Stopped first, so that the handler can start it again.
    stop();
    handler();
}

}  // namespace quorvash
