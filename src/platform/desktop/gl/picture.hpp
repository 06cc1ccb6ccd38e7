#pragma once

#include <string>
#include <vector>

#include "engine/core/colour.hpp"
#include "engine/core/math.hpp"

namespace quorvash {

/// Pixels in rows, from the top left corner.
struct Picture {
    Pixels size{};
    std::vector<Colour> pixels;

    Picture() = default;
    explicit Picture(Pixels size, Colour colour = {0, 0, 0, 0}) : size{size}, pixels(size.x * size.y, colour) {}

    Colour& at(int x, int y) { return pixels[y * size.x + x]; }
    const Colour& at(int x, int y) const { return pixels[y * size.x + x]; }

    /// Throws ContentError.
    static Picture load_png(const std::string& file);
    /// Throws std::runtime_error.
    void save_png(const std::string& file) const;
};

}  // namespace quorvash
