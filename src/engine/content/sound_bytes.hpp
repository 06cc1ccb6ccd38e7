#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvash {

/// An Ogg Vorbis file read whole, for a decoder to read from. Each of its pages belongs to one stream: where a page of
/// another stream follows, the decoder looks for a chain of streams, and a failure on that way loses memory.
class SoundBytes {
public:
    /// Far more than any sound of the game.
    static constexpr std::size_t most_bytes = std::size_t{64} << 20;
    static constexpr double longest_seconds = 600;
    static constexpr std::int64_t highest_rate = 192'000;
    /// A Vorbis packet takes two bytes at the least, counting the one that gives its length, and makes at most 4096
    /// samples of each channel.
    static constexpr std::int64_t most_frames_per_byte = 2048;

    /// Throws ContentError.
    explicit SoundBytes(std::string path);
    SoundBytes(const SoundBytes&) = delete;

    const std::string& path() const { return file; }
    std::string_view bytes() const { return whole; }

    /// Throws ContentError for a length that the file could not hold, or that no sound of the game comes near.
    void check_length(std::int64_t frames, std::int64_t rate) const;

    // Read, seek and tell for the decoder, with a SoundBytes as the source.
    static std::size_t read(void* into, std::size_t size, std::size_t count, void* source);
    static int seek(void* source, std::int64_t offset, int whence);
    static long tell(void* source);

private:
    std::string file;
    std::string whole;
    std::size_t at = 0;
};

}  // namespace quorvash
