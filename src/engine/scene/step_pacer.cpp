#include "engine/scene/step_pacer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/platform.hpp"

namespace quorvash {

StepPacer::Picture StepPacer::picture_at(double seconds, std::int64_t played) {
    // A picture shown at step n's own instant shows that step whole, as it would be without pictures in between.
    constexpr double rounding = 1e-6;
    const double now = seconds * frames_per_second;
    const auto due_by = [&] { return static_cast<std::int64_t>(std::ceil(now - origin - rounding)); };
    // The first picture, and one after steps played without pictures or a clock set back, shows the next step.
    if (!started || due_by() < played) origin = now - static_cast<double>(played + 1);
    started = true;
    auto due = due_by();
    if (due - played > most_steps_at_once) {
        origin += static_cast<double>(due - played - most_steps_at_once);
        due = played + most_steps_at_once;
    }
    const int steps = static_cast<int>(std::max<std::int64_t>(0, due - played));
    const double blend = now - origin - static_cast<double>(played + steps - 1);
    return {steps, static_cast<float>(std::clamp(blend, 0.0, 1.0))};
}

}  // namespace quorvash
