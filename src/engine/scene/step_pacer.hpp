#pragma once

#include <cstdint>

namespace quorvash {

/// Fits the steps, which come `frames_per_second` times a second whatever the screen does, to pictures that come when
/// the screen wants them. A picture stands between the last two steps, so that motion is as even as the screen.
class StepPacer {
public:
    /// After a stall the game plays no more than this to catch up: the rest of the time lost stays lost.
    static constexpr int most_steps_at_once = 2;

    struct Picture {
        int steps = 0;    ///< To play before it.
        float blend = 1;  ///< Where it stands between the step before the last (0) and the last (1).
    };

    /// For a picture shown `seconds` after some moment of the caller's, once `played` steps have been played. The
    /// first picture asked for is that of the next step, and so is one after steps played without pictures.
    Picture picture_at(double seconds, std::int64_t played);

private:
    bool started = false;
    double origin = 0;  ///< The time of step 0, in steps.
};

}  // namespace quorvash
