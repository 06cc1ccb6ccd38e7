#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace quorvash {

/// A loop of moments that its owner plays at any speed, and stops by not advancing it.
class Timeline {
public:
    /// The moments' times rise, from 0 up to `length`.
    Timeline(std::vector<double> moments, double length) : moments{std::move(moments)}, length{length} {}

    /// Moves on by `time`, and calls `on_moment` with the index of each moment that is left behind.
    template <class OnMoment>
    void advance(double time, OnMoment on_moment) {
        position += time;
        while (below(moments[next], position)) {
            on_moment(next);
            if (++next == moments.size()) {
                next = 0;
                position -= length;
            }
        }
    }

private:
    std::vector<double> moments;
    double length;
    double position = 0;
    std::size_t next = 0;
};

}  // namespace quorvash
