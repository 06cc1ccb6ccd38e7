#pragma once

#include <string>
#include <vector>

#include "engine/content/ids.hpp"
#include "engine/content/typeface.hpp"
#include "engine/core/shape.hpp"

namespace quorvash {

struct ImageInfo {
    std::string file;
    int frames = 1;
    int columns = 1;
    Rect area;  ///< One frame in units, around its origin.
    Shape shape;
};

enum class SoundKind { effect, voice, music };

struct SoundInfo {
    std::string file;
    SoundKind kind = SoundKind::effect;
    float gain = 1;
    bool stream = false;
};

/// What the tables in the content folder say. It never changes, so any number of games can share one. The pixels and
/// the samples are the platform's to load.
struct Content {
    std::string folder;
    std::vector<ImageInfo> images;
    std::vector<SoundInfo> sounds;
    std::vector<Typeface> fonts;

    /// Throws ContentError.
    static Content load(const std::string& folder, const ContentNames& names);

    const ImageInfo& operator[](Image image) const { return images[static_cast<std::size_t>(image)]; }
    const SoundInfo& operator[](Sound sound) const { return sounds[static_cast<std::size_t>(sound)]; }
    const Typeface& operator[](Font font) const { return fonts[static_cast<std::size_t>(font)]; }
};

}  // namespace quorvash
