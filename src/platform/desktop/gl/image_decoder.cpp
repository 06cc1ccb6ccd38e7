#include "platform/desktop/gl/image_decoder.hpp"

#include <filesystem>
#include <numeric>

#include "engine/content/content.hpp"

namespace quorvash {
namespace {

/// Decoded pixels wait in memory until the next frame, so there must not be many.
constexpr std::size_t most_under_way = 6;

}  // namespace

ImageDecoder::ImageDecoder(const Content& content) : content{content}, waiting(content.images.size()) {
    std::vector<std::uintmax_t> file_sizes;
    std::error_code reported_when_taken;
    for (const ImageInfo& image : content.images)
        file_sizes.push_back(std::filesystem::file_size(image.file, reported_when_taken));
    std::iota(waiting.begin(), waiting.end(), 0);
    std::ranges::sort(waiting, {}, [&](std::size_t image) { return file_sizes[image]; });
}

void ImageDecoder::work_ahead() {
    for (; !waiting.empty() && under_way.size() < most_under_way; waiting.pop_back())
        under_way[waiting.back()] = std::async(std::launch::async, decode_frames, content.images[waiting.back()]);
}

std::vector<std::size_t> ImageDecoder::ready() const {
    std::vector<std::size_t> images;
    for (const auto& [image, frames] : under_way) {
        if (frames.wait_for(std::chrono::seconds{0}) == std::future_status::ready) images.push_back(image);
    }
    return images;
}

std::vector<Mipmaps> ImageDecoder::take(std::size_t image) {
    std::erase(waiting, image);
    auto started = under_way.extract(image);
    return started ? started.mapped().get() : decode_frames(content.images[image]);
}

}  // namespace quorvash
