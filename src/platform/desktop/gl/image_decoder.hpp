#pragma once

#include <deque>
#include <future>
#include <map>
#include <optional>

#include "engine/content/ids.hpp"
#include "platform/desktop/gl/mipmaps.hpp"

namespace quorvash {

struct Content;

/// Decodes images ahead of their use on worker threads, or else on demand.
class ImageDecoder {
public:
    /// Given the height of the tallest screen, in pixels, it leaves out detail that could never be seen.
    ImageDecoder(const Content& content, std::optional<int> screen_height)
        : content{content}, screen_height{screen_height} {}

    void ask_for(Image image);
    /// The images that `take` would not have to wait for.
    std::vector<Image> ready() const;
    /// Whether asked for or not. Throws ContentError.
    std::vector<Mipmaps> take(Image image);

    bool idle() const { return under_way.empty(); }

private:
    const Content& content;
    std::optional<int> screen_height;
    std::deque<Image> waiting;
    std::map<Image, std::future<std::vector<Mipmaps>>> under_way;

    void work_ahead();
    std::vector<Mipmaps> decode(Image image) const;
};

}  // namespace quorvash
