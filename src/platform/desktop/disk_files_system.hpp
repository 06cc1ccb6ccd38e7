#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/files.hpp"

// The calls that the save folder makes of the system. Each system has its own file of them; paths are UTF-8 here.
namespace quorvash::disk {

/// Tells one version of a file from another without reading it: a file replaced by a rename is another file, and one
/// written over in place has another size or time. A system that cannot tell files apart cheaply leaves them 0.
struct Identity {
    bool exists = false;
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  ///< In the system's own units.

    friend bool operator==(const Identity&, const Identity&) = default;
};

struct Read {
    FileContents contents;
    /// What the file was when it was read. Nothing when that cannot be known.
    std::optional<Identity> identity;
};

/// A new text is written aside, under the file's name, this and six letters or digits, and then put in its place.
constexpr std::string_view aside_mark = ".writing-";
constexpr std::size_t aside_letters = 6;
/// Whether a name in the folder is one that a write of the game's leaves while it is under way.
bool is_aside(std::string_view name);

/// The whole file, and what it was when read. A file larger than the largest is not read.
Read read_file(const std::string& path);
/// Nothing when the system cannot tell, as when the folder cannot be searched.
std::optional<Identity> identity_of(const std::string& path);

/// Writes the bytes aside in the same folder, flushes them to the disk and puts them in the file's place in one step.
/// On success, what the file now is; on failure nothing, and the file is as it was.
std::optional<Identity> replace_file(const std::string& path, std::string_view bytes);
/// True when the file is gone, also when it was not there.
bool remove_file(const std::string& path);
/// Gives a file another name, in place of any file that had it.
bool rename_file(const std::string& path, const std::string& new_path);

/// Removes what the game's writes that were cut short left aside in the folder, and nothing else: a file that another
/// running game is writing is left alone.
void remove_what_was_left_aside(const std::string& folder);
bool make_folder(const std::string& folder);

}  // namespace quorvash::disk
