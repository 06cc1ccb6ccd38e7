#pragma once

#include <algorithm>
#include <cstdint>

namespace quorvash {

struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// This colour at an opacity from 0 to 1.
    constexpr Colour faded(double opacity) const { return {r, g, b, between(0, a, opacity)}; }

    /// The colour a `share` from 0 to 1 of the way to `other`.
    constexpr Colour towards(Colour other, double share) const {
        return {between(r, other.r, share), between(g, other.g, share), between(b, other.b, share),
                between(a, other.a, share)};
    }

    bool operator==(const Colour&) const = default;

private:
    static constexpr std::uint8_t between(int from, int to, double share) {
        return static_cast<std::uint8_t>(from + (to - from) * std::clamp(share, 0.0, 1.0) + 0.5);
    }
};

constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};
constexpr Colour grey{128, 128, 128};
constexpr Colour red{255, 0, 0};
constexpr Colour green{0, 128, 0};
constexpr Colour blue{0, 0, 255};

}  // namespace quorvash
