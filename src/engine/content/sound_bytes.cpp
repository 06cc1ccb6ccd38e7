/*
 * Reads a sound file into memory, refuses it if it is too large or mixes streams, and then serves
 * it to a decoder through callbacks in the style of the C file functions. The constructor does the
 * reading and the check of the pages, so the callbacks work on bytes that no longer change. They
 * share one position, which read and seek move and tell reports, so two decoders cannot use one
 * object at the same time. check_length is for the caller, once the frames and the rate are known.
 */
#include "engine/content/sound_bytes.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include <fmt/core.h>

#include "engine/content/content_error.hpp"
#include "engine/content/system_path.hpp"

namespace quorvash {
namespace {

// Where an Ogg page's header keeps what is read here.
constexpr std::string_view capture_pattern{"OggS"};
constexpr std::size_t serial_at = 14;
constexpr std::size_t checksum_at = 22;
constexpr std::size_t segment_count_at = 26;
// The fixed part only: one length byte for each segment follows it, and then the data.
constexpr std::size_t header_size = 27;
constexpr std::size_t field_size = 4;

/// The whole page that starts here, if its header says where it ends and the file goes that far.
std::optional<std::string_view> page_at(std::string_view bytes, std::size_t start) {
    const std::string_view rest = bytes.substr(start);
    if (rest.size() < header_size) return std::nullopt;
    const auto segments = static_cast<unsigned char>(rest[segment_count_at]);
    if (rest.size() < header_size + segments) return std::nullopt;
    // With 2 segments of 255 and 10 bytes, the page takes 27 + 2 + 265 = 294 bytes. The casts
    // matter where char is signed, since a length of 255 would count as -1.
    std::size_t size = header_size + segments;
    for (const char length : rest.substr(header_size, segments)) size += static_cast<unsigned char>(length);
    if (rest.size() < size) return std::nullopt;
    return rest.substr(0, size);
}

std::uint32_t number_at(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    // The lowest byte comes first in the file, so the loop starts from the last: 01 02 00 00 gives
    // 0x0201, or 513.
    for (std::size_t i = field_size; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

/// Whether the checksum in the page's header is right, as the decoder makes sure before it reads a page.
bool is_whole(std::string_view page) {
    constexpr std::uint32_t polynomial = 0x04C11DB7;
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The checksum was made with its own four bytes at zero, so they must count as zero here
        // too.
        const bool in_checksum = checksum_at <= i && i < checksum_at + field_size;
        sum ^= static_cast<std::uint32_t>(in_checksum ? 0 : static_cast<unsigned char>(page[i])) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = sum & 0x80000000u ? sum << 1 ^ polynomial : sum << 1;
    }
    return sum == number_at(page, checksum_at);
}

}  // namespace

SoundBytes::SoundBytes(std::string path) : file{std::move(path)} {
    std::error_code error;
    const auto size = std::filesystem::file_size(system_path(file), error);
    if (error) throw ContentError{file, "is missing"};
    // Checked before the resize, so that an oversized file never takes up memory.
    if (size > most_bytes) {
        throw ContentError{file, fmt::format("is {} bytes long, and a sound may have at most {}", size, most_bytes)};
    }
    whole.resize(size);
    if (!std::ifstream{system_path(file), std::ios::binary}.read(whole.data(), static_cast<std::streamsize>(size))) {
        throw ContentError{file, "cannot be read"};
    }

    std::optional<std::uint32_t> serial;
    // The search goes on one byte after each match and not at the page's end, so it also meets the
    // pattern where it stands by chance within a page's data.
    for (std::size_t start = whole.find(capture_pattern); start != std::string::npos;
         start = whole.find(capture_pattern, start + 1)) {
        const auto page = page_at(whole, start);
        if (!page) continue;
        const std::uint32_t own = number_at(*page, serial_at);
        // The checksum tells a real page from such a chance match. It is worked out only until the
        // first whole page sets the serial, and after that only for a page whose serial differs.
        if (serial.value_or(own) != own && is_whole(*page)) throw ContentError{file, "holds more than one stream"};
        if (!serial && is_whole(*page)) serial = own;
    }
}

void SoundBytes::check_length(std::int64_t frames, std::int64_t rate) const {
    // Zero has to be refused before the division below.
    if (rate <= 0 || rate > highest_rate) {
        throw ContentError{file, fmt::format("is sampled at {} Hz, and a sound may be at most {}", rate, highest_rate)};
    }
    const double seconds = static_cast<double>(frames) / static_cast<double>(rate);
    // A file of 1000 bytes can hold at most 2,048,000 frames. The product cannot overflow, since
    // the constructor limits the size.
    if (frames > most_frames_per_byte * static_cast<std::int64_t>(whole.size())) {
        throw ContentError{
            file, fmt::format("says that it lasts {:.0f} s, more than its {} bytes can hold", seconds, whole.size())};
    }
    if (seconds > longest_seconds) {
        throw ContentError{
            file, fmt::format("lasts {:.0f} s, and a sound may last at most {:.0f}", seconds, longest_seconds)};
    }
}

std::size_t SoundBytes::read(void* into, std::size_t size, std::size_t count, void* source) {
    auto& sound = *static_cast<SoundBytes*>(source);
    if (size == 0) return 0;
    // Only whole items are handed out: with 10 bytes left and items of 4, a request for 5 gets 2,
    // and the position moves by 8. The return above keeps this from dividing by zero.
    const std::size_t items = std::min(count, (sound.whole.size() - sound.at) / size);
    std::memcpy(into, sound.whole.data() + sound.at, items * size);
    sound.at += items * size;
    return items;
}

int SoundBytes::seek(void* source, std::int64_t offset, int whence) {
    auto& sound = *static_cast<SoundBytes*>(source);
    const auto size = static_cast<std::int64_t>(sound.whole.size());
    const std::int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<std::int64_t>(sound.at) : size;
    // Comparing before adding rules out overflow. At 40 of 100 bytes, SEEK_CUR takes offsets from
    // -40 to 60; the very end is allowed, and a refused seek leaves the position as it was.
    if (offset < -from || offset > size - from) return -1;
    sound.at = static_cast<std::size_t>(from + offset);
    return 0;
}

// The position is never past most_bytes, so it fits even where long has 32 bits.
long SoundBytes::tell(void* source) { return static_cast<long>(static_cast<SoundBytes*>(source)->at); }

}  // namespace quorvash
