#pragma once

#include <future>
#include <map>

#include "platform/desktop/gl/mipmaps.hpp"

namespace quorvash {

struct Content;

/// Decodes each image once, ahead of its use on worker threads or else on demand. It needs no OpenGL, so it can work
/// while the window is still opening.
class ImageDecoder {
public:
    explicit ImageDecoder(const Content& content);

    /// Keeps a few images under way, the largest first: they are the ones that a frame cannot afford to wait for.
    void work_ahead();
    /// The images that `take` would not have to wait for.
    std::vector<std::size_t> ready() const;
    /// Throws ContentError.
    std::vector<Mipmaps> take(std::size_t image);

    bool all_taken() const { return waiting.empty() && under_way.empty(); }

private:
    const Content& content;
    std::vector<std::size_t> waiting;  ///< The next is at the back.
    std::map<std::size_t, std::future<std::vector<Mipmaps>>> under_way;
};

}  // namespace quorvash
