#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvash::toml_reading {

/// Bounds that no content file comes near. The TOML library's parser recurses once a bracket and once a part of a
/// dotted key, so these keep it well inside the stack.
constexpr std::size_t most_bytes = std::size_t{1} << 20;
constexpr int most_nesting = 32;
constexpr int most_key_parts = 16;
constexpr std::size_t most_key_bytes = 256;

/// Throws ContentError for a file larger than `most_bytes`.
void guard_size(std::uintmax_t size, const std::string& file);

/// Throws ContentError, with the file's name and the line, for text that the TOML library is not to be shown: text
/// past the bounds above, brackets that do not pair, or a character outside ASCII where TOML allows only names,
/// numbers and spaces. The library's reading of those characters there is not to be trusted, and no valid TOML has
/// them.
void guard(std::string_view text, const std::string& file);

}  // namespace quorvash::toml_reading
