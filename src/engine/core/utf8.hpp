#pragma once

#include <string>
#include <string_view>

namespace quorvash {

/// Any bytes are safe: whatever is not UTF-8 becomes "?".
std::u32string decode_utf8(std::string_view text);

std::string encode_utf8(std::u32string_view characters);

}  // namespace quorvash
