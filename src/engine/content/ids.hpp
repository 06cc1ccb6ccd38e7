#pragma once

#include <cstdint>
#include <span>

namespace quorvash {

// The engine only passes these along. The build writes their enumerators into "content_names.hpp".
enum class Image : std::uint16_t;
enum class Sound : std::uint16_t;
enum class Font : std::uint16_t;

/// The names of those enumerators, in their order.
struct ContentNames {
    std::span<const char* const> images;
    std::span<const char* const> sounds;
    std::span<const char* const> fonts;
};

}  // namespace quorvash
