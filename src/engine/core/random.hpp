#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.hpp"

namespace quorvash {

/// A stream of random numbers. It uses none of the standard distributions, which differ between libraries, so a seed
/// gives the same game everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state{seed} {}

    /// From 0 up to, but never, `limit`.
    float real(float limit) { return static_cast<float>(next() >> 40) * 0x1p-24f * limit; }

    /// From `-reach` to `reach`.
    float spread(float reach) { return real(2 * reach) - reach; }

    /// An offset of up to `reach` on each axis.
    Vec2 offset(float reach) { return {spread(reach), spread(reach)}; }

    float heading() { return real(360); }

    /// One of the `count` whole numbers from 0 on.
    int index(int count) { return static_cast<int>((next() >> 32) * static_cast<std::uint64_t>(count) >> 32); }

    bool chance(float probability) { return real(1) < probability; }

    /// A timer's delay below `limit` frames. Never 0, which would not fire.
    int delay(int limit) { return std::max(1, index(limit)); }

    template <class Choices>
    auto pick(const Choices& choices) {
        return *std::next(std::begin(choices), index(static_cast<int>(std::size(choices))));
    }

private:
    std::uint64_t state;

    std::uint64_t next() {  // SplitMix64
        std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }
};

}  // namespace quorvash
