#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvash {

std::string base64_encode(std::string_view bytes);

/// Passes over line ends and "#". Nothing when the rest is not whole Base64.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace quorvash
