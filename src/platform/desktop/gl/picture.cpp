/*
 * Loads a PNG file as RGBA pixels and saves them again, with libpng's simplified interface.
 * Failures leave as exceptions that name the file.
 */
#include "platform/desktop/gl/picture.hpp"

#include <memory>

#include <png.h>

#include "engine/content/content_error.hpp"
#include "engine/content/system_path.hpp"

namespace quorvash {

Picture Picture::load_png(const std::string& file) {
    constexpr png_uint_32 longest_side = 8192;
    // Read here, and not by libpng, which would take the path in the system's narrow form.
    const std::optional<std::string> bytes = read_file(file);
    if (!bytes) throw ContentError{file, "is missing or cannot be read"};
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees what libpng holds for `png` on every way out, the throws included.
    const std::unique_ptr<png_image, void (*)(png_image*)> owner{&png, png_image_free};
    if (!png_image_begin_read_from_memory(&png, bytes->data(), bytes->size())) throw ContentError{file, png.message};
    // Only the header has been read so far, so an oversized picture is refused before memory is
    // taken for its pixels.
    if (std::max(png.width, png.height) > longest_side) throw ContentError{file, "is too large"};

    png.format = PNG_FORMAT_RGBA;
    Picture picture{Pixels{png.width, png.height}};
    // Grey or palette images are converted to RGBA here. A row stride of 0 means rows without
    // gaps, as `Picture` keeps them.
    if (!png_image_finish_read(&png, nullptr, picture.pixels.data(), 0, nullptr)) throw ContentError{file, png.message};
    return picture;
}

void Picture::save_png(const std::string& file) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(size.x),
                  .height = static_cast<png_uint_32>(size.y),
                  .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error{file + ": " + png.message};
}

}  // namespace quorvash
