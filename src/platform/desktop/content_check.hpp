#pragma once

#include <string>

namespace quorvash {

struct Content;

/// Throws ContentError for the first image or sound that is missing, cut short or damaged. It reads their headers and
/// checksums, which takes a fraction of the time that decoding them would.
void check_images_and_sounds(const Content& content);

/// An installed game's fonts may be links to where the system's font packages keep them. Throws ContentError for a
/// link whose font is gone, naming both, before loading the fonts would find only that the file cannot be opened.
void check_font_links(const std::string& content_folder);

}  // namespace quorvash
