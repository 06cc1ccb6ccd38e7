#include "platform/desktop/gl/image_decoder.hpp"

#include <malloc.h>

#include "engine/content/content.hpp"

namespace quorvash {
namespace {

/// Decoded pixels wait in memory until the next frame, so there must not be many.
constexpr std::size_t most_under_way = 4;

/// No view is lower than this, in units.
constexpr float view_height = 480;

/// Freeing this much of a picture at once leaves a hole in the heap that is worth giving back to the system.
constexpr std::size_t large_picture = 16 << 20;

/// Whether half the size still has a texel for each pixel. A texture that its model sizes is 1 by 1 units, and is kept.
bool finer_than_screen(const Mipmaps& frame, const ImageInfo& image, int screen_height) {
    if (image.area.size() == Vec2{1} || frame.levels.size() == 1) return false;
    return at_least(frame.levels[1].size.y, image.area.height() * screen_height / view_height);
}

}  // namespace

void ImageDecoder::ask_for(Image image) {
    if (under_way.contains(image) || std::ranges::count(waiting, image) > 0) return;
    waiting.push_back(image);
    work_ahead();
}

std::vector<Image> ImageDecoder::ready() const {
    std::vector<Image> images;
    for (const auto& [image, frames] : under_way) {
        if (frames.wait_for(std::chrono::seconds{0}) == std::future_status::ready) images.push_back(image);
    }
    return images;
}

std::vector<Mipmaps> ImageDecoder::take(Image image) {
    std::erase(waiting, image);
    auto started = under_way.extract(image);
    work_ahead();
    return started ? started.mapped().get() : decode(image);
}

void ImageDecoder::work_ahead() {
    for (; !waiting.empty() && under_way.size() < most_under_way; waiting.pop_front())
        under_way[waiting.front()] = std::async(std::launch::async, &ImageDecoder::decode, this, waiting.front());
}

std::vector<Mipmaps> ImageDecoder::decode(Image image) const {
    std::vector<Mipmaps> frames = decode_frames(content[image]);
    std::size_t dropped = 0;
    for (Mipmaps& frame : frames) {
        while (screen_height && finer_than_screen(frame, content[image], *screen_height)) {
            dropped += frame.levels.front().pixels.size() * sizeof(Colour);
            frame.levels.erase(frame.levels.begin());
        }
    }
#ifdef __GLIBC__
    if (dropped >= large_picture) malloc_trim(0);
#endif
    return frames;
}

}  // namespace quorvash
