#pragma once

namespace quorvash {

struct Content;

/// Throws ContentError for the first image or sound that is missing, cut short or damaged. It reads their headers and
/// checksums, which takes a fraction of the time that decoding them would.
void check_images_and_sounds(const Content& content);

}  // namespace quorvash
