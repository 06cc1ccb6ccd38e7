#pragma once

#include "platform/desktop/gl/picture.hpp"

namespace quorvash {

struct ImageInfo;

/// One frame at full size, then halved again and again. The colours are multiplied by their alpha, so that filtering
/// never drags the colour of a clear pixel into an outline.
struct Mipmaps {
    std::vector<Picture> levels;
    bool opaque = true;

    static Mipmaps of(Picture full_size, bool opaque);
};

/// The size of one frame in a sheet of this size. Throws ContentError when the frames do not divide it.
Pixels frame_size(const ImageInfo& image, Pixels sheet);

/// Reads an image and cuts it into its frames. Safe on any thread. Throws ContentError.
std::vector<Mipmaps> decode_frames(const ImageInfo& image);

}  // namespace quorvash
