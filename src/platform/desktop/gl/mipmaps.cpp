/*
 * Reads a sheet, cuts it into frames and makes of each a chain of smaller pictures, down to 1 by
 * 1. `decode_frames` leads the way, and `mipmaps_of` multiplies the colours by alpha before
 * `Mipmaps::of` averages them, for clear pixels would otherwise tint the smaller levels.
 */
#include "platform/desktop/gl/mipmaps.hpp"

#include <array>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/ext/vector_int4.hpp>

#include "engine/content/content.hpp"
#include "engine/content/content_error.hpp"

namespace quorvash {
namespace {

constexpr int whole_weight = 256;

/// The pixels along one axis that make one pixel of the halved picture: two, or parts of three when their number is
/// odd.
struct Taps {
    int count;
    std::array<int, 3> weights;
};

// `index` counts pixels of the halved picture, `length` those of the larger. With length 5, index
// 0 gives 102, 103, 51 and index 1 gives 51, 103, 102, so the two share the middle pixel. The
// middle weight is whatever remains, which keeps the sum at 256 despite rounding.
Taps taps_for(int index, int length) {
    if (length == 1) return {1, {whole_weight}};
    if (length % 2 == 0) return {2, {whole_weight / 2, whole_weight / 2}};
    const int first = whole_weight * (length / 2 - index) / length;
    const int last = whole_weight * (index + 1) / length;
    return {3, {first, whole_weight - first - last, last}};
}

/// Each pixel is the mean of exactly the area that it covers, so that an odd size does not shift the picture.
Picture halved(const Picture& picture) {
    // A side of 1 stays 1 while the other still shrinks, as from 8 x 1 to 4 x 1.
    Picture half{glm::max(picture.size / 2, 1)};
    for (int y = 0; y < half.size.y; ++y) {
        const Taps down = taps_for(y, picture.size.y);
        for (int x = 0; x < half.size.x; ++x) {
            const Taps across = taps_for(x, picture.size.x);
            // Starting at half the divisor makes the division below round to the nearest value.
            glm::ivec4 sum{whole_weight * whole_weight / 2};
            for (int row = 0; row < down.count; ++row) {
                for (int column = 0; column < across.count; ++column) {
                    const auto [r, g, b, a] = picture.at(2 * x + column, 2 * y + row);
                    sum += glm::ivec4{r, g, b, a} * (down.weights[row] * across.weights[column]);
                }
            }
            const glm::vec<4, std::uint8_t> mean{sum / (whole_weight * whole_weight)};
            half.at(x, y) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return half;
}

Colour premultiplied(Colour colour) {
    // The 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255, which is 100.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * colour.a + 127) / 255); };
    return {scaled(colour.r), scaled(colour.g), scaled(colour.b), colour.a};
}

Picture cut(const Picture& sheet, Pixels corner, Pixels size) {
    Picture frame{size};
    for (int y = 0; y < size.y; ++y) std::copy_n(&sheet.at(corner.x, corner.y + y), size.x, &frame.at(0, y));
    return frame;
}

Mipmaps mipmaps_of(Picture frame) {
    bool opaque = true;
    for (Colour& pixel : frame.pixels) {
        // Full alpha would leave the colour as it is. A single pixel below 255 makes the whole
        // frame count as not opaque.
        if (pixel.a == 255) continue;
        pixel = premultiplied(pixel);
        opaque = false;
    }
    return Mipmaps::of(std::move(frame), opaque);
}

}  // namespace

Mipmaps Mipmaps::of(Picture full_size, bool opaque) {
    Mipmaps mipmaps{.opaque = opaque};
    mipmaps.levels.push_back(std::move(full_size));
    while (mipmaps.levels.back().size != Pixels{1}) mipmaps.levels.push_back(halved(mipmaps.levels.back()));
    return mipmaps;
}

Pixels frame_size(const ImageInfo& image, Pixels sheet) {
    // The rows are rounded up, so 10 frames in 4 columns need 3 rows, the last of them partly
    // unused.
    const Pixels grid{image.columns, (image.frames + image.columns - 1) / image.columns};
    if (sheet % grid != Pixels{0}) {
        throw ContentError{image.file, fmt::format("{} x {} pixels do not divide into {} x {} frames", sheet.x, sheet.y,
                                                   grid.x, grid.y)};
    }
    return sheet / grid;
}

std::vector<Mipmaps> decode_frames(const ImageInfo& image) {
    Picture sheet = Picture::load_png(image.file);
    const Pixels size = frame_size(image, sheet.size);
    std::vector<Mipmaps> frames;
    for (int frame = 0; frame < image.frames; ++frame) {
        const Pixels cell{frame % image.columns, frame / image.columns};
        // A lone frame takes over the sheet without a copy. That is possible because `size` was
        // worked out before, and the loop ends here.
        frames.push_back(mipmaps_of(image.frames == 1 ? std::move(sheet) : cut(sheet, cell * size, size)));
    }
    return frames;
}

}  // namespace quorvash
