#pragma once

#include <string>
#include <string_view>

namespace quorvash {

/// The least that any safe save does, with the system's plain calls: writes the bytes aside, flushes them to the disk
/// and renames them over the file.
bool write_flush_rename(const std::string& aside, const std::string& path, std::string_view bytes);

}  // namespace quorvash
