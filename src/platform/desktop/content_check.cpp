/*
 * Checks the game's images and sounds for damage by their own checksums, without decoding pixels
 * or samples, and looks for font links that lead nowhere. Each check walks a file's structure from
 * its first bytes to its end mark. The first fault found is thrown as a ContentError that names
 * the file, and ends the run.
 */
#include "platform/desktop/content_check.hpp"

#include <filesystem>
#include <fstream>
#include <memory>

#include <fmt/core.h>
#include <ogg/ogg.h>
#include <png.h>
#include <zlib.h>

#include "engine/content/content.hpp"
#include "engine/content/content_error.hpp"
#include "engine/content/sound_bytes.hpp"
#include "engine/content/system_path.hpp"
#include "platform/desktop/gl/mipmaps.hpp"

namespace quorvash {
namespace {

std::string read_whole(const std::string& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(system_path(file), error);
    if (error) throw ContentError{file, "is missing"};
    std::string bytes(size, '\0');
    // A read that comes up short fails the stream too, so a file that shrank since it was measured
    // is reported.
    if (!std::ifstream{system_path(file), std::ios::binary}.read(bytes.data(), size))
        throw ContentError{file, "cannot be read"};
    return bytes;
}

/// A PNG file is a signature and then chunks: length, type, data, and a checksum of type and data.
void check_image(const ImageInfo& image) {
    // The length is given because the text holds zero bytes, at which it would otherwise end. It
    // covers the signature and the length and type of the first chunk.
    constexpr std::string_view start{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    constexpr std::size_t first_chunk = 8, field = 4;
    const std::string bytes = read_whole(image.file);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto number_at = [&](std::size_t offset) -> std::size_t {
        if (offset + field > bytes.size()) throw ContentError{image.file, "is cut short"};
        return png_get_uint_32(data + offset);
    };
    if (!bytes.starts_with(start)) throw ContentError{image.file, "is not a PNG image"};

    for (std::size_t chunk = first_chunk;;) {
        // The checksum covers the type as well as the data. For the first chunk, at 8 with 13
        // bytes of data, the type is at 12, 17 bytes are checked, the checksum is at 29 and the
        // next chunk at 33.
        const std::size_t type = chunk + field, checked = field + number_at(chunk);
        // Read before the data is summed: it throws if the chunk runs past the end of the file,
        // which keeps `crc32_z` within the bytes.
        const std::size_t checksum = number_at(type + checked);
        if (crc32_z(0, data + type, checked) != checksum) throw ContentError{image.file, "is damaged"};
        if (bytes.compare(type, field, "IEND") == 0) break;
        chunk = type + checked + field;
    }
    // Width and height open the first chunk's data, at bytes 16 and 20.
    frame_size(image, Pixels{number_at(start.size()), number_at(start.size() + field)});
}

/// An Ogg file is a run of pages, each with a checksum. The first names the codec and the last is marked, with the
/// sound's length in its header.
void check_sound(const SoundInfo& sound) {
    constexpr std::string_view codec{"\x01vorbis"};
    constexpr std::size_t rate_at = codec.size() + 5;
    const SoundBytes file{sound.file};
    const std::string_view bytes = file.bytes();
    ogg_sync_state reader{};
    const std::unique_ptr<ogg_sync_state, int (*)(ogg_sync_state*)> owner{&reader, ogg_sync_clear};
    std::ranges::copy(bytes, ogg_sync_buffer(&reader, static_cast<long>(bytes.size())));
    ogg_sync_wrote(&reader, static_cast<long>(bytes.size()));

    ogg_page page{};
    const auto body = [&] { return std::string_view(reinterpret_cast<char*>(page.body), page.body_len); };
    if (ogg_sync_pageout(&reader, &page) != 1 || !body().starts_with(codec) || body().size() < rate_at + 4)
        throw ContentError{sound.file, "is not Ogg Vorbis"};
    const auto* rate = reinterpret_cast<const unsigned char*>(body().data() + rate_at);
    // The lowest byte comes first: 0x44, 0xAC, 0, 0 gives 68 + 44032 = 44100. The top byte is
    // widened before its shift, which could overflow an int.
    const std::int64_t samples_per_second = rate[0] | rate[1] << 8 | rate[2] << 16 | std::int64_t{rate[3]} << 24;
    while (!ogg_page_eos(&page)) {
        // The reader already holds the whole file, so a call for more data means that the end is
        // missing, just as a lost page means damage.
        if (ogg_sync_pageout(&reader, &page) != 1) throw ContentError{sound.file, "is damaged or cut short"};
    }
    file.check_length(ogg_page_granulepos(&page), samples_per_second);
}

}  // namespace

void check_font_links(const std::string& content_folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator{content_folder + "/fonts", error}) {
        // `is_symlink` looks at the link itself and `exists` at what it leads to, so only a broken
        // link gets past here. Without a fonts folder the loop has no entries.
        if (!entry.is_symlink(error) || fs::exists(entry.path(), error)) continue;
        // A relative target counts from the link's own folder; an absolute one replaces that
        // folder when joined.
        const fs::path font = (entry.path().parent_path() / fs::read_symlink(entry.path(), error)).lexically_normal();
        throw ContentError{entry.path().string(),
                           fmt::format("it links to the font {}, which is missing. Install the package that holds "
                                       "that font again.",
                                       font.string())};
    }
}

void check_images_and_sounds(const Content& content) {
    std::ranges::for_each(content.images, check_image);
    std::ranges::for_each(content.sounds, check_sound);
}

}  // namespace quorvash
