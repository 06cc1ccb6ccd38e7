#include <filesystem>
#include <random>
#include <vector>

#include "engine/content/system_path.hpp"
#include "platform/desktop/disk_files_system.hpp"

// Last, since it defines words as macros that the game's headers use as names.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quorvash::disk {
namespace {

/// Another program may hold a file for a moment without sharing it, as a virus scanner or a backup tool does: the
/// file is left alone, and the call is tried again after a pause. The writer has time for a second of it; a read in
/// the frame has not.
constexpr int writer_tries = 20;
constexpr int reader_tries = 3;
constexpr DWORD pause_while_held_ms = 50;

/// The system takes paths in UTF-16.
std::wstring wide(std::string_view path) { return system_path(path).wstring(); }

/// Closes the handle when it goes.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle{handle} {}
    Handle(const Handle&) = delete;
    ~Handle() {
        if (*this) CloseHandle(handle);
    }

    explicit operator bool() const { return handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle; }

private:
    HANDLE handle;
};

bool is_missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

/// A folder or a file marked read-only is refused the same way as a file that is held, but for good.
bool may_be_held(const std::wstring& path, DWORD error) {
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return true;
    if (error != ERROR_ACCESS_DENIED) return false;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes == INVALID_FILE_ATTRIBUTES ||
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
}

/// Calls `attempt` until it succeeds or fails for another reason than that `path` is held.
template <class Attempt>
bool patiently(const std::wstring& path, Attempt attempt, int most_tries = writer_tries) {
    for (int tries = 1;; ++tries) {
        if (attempt()) return true;
        const DWORD error = GetLastError();
        if (tries == most_tries || !may_be_held(path, error)) {
            SetLastError(error);
            return false;
        }
        Sleep(pause_while_held_ms);
    }
}

/// Here a file is told from another by its size and time alone: which file it is, the system tells only of an open
/// file, which under Wine costs a millisecond a look. A copy of the game that renames its text over this one in the
/// same tick of the clock, at the same size, is seen only at the file's next change.
Identity identity_from(std::uint64_t size, FILETIME written) {
    return {.exists = true,
            .size = size,
            .modified = static_cast<std::int64_t>((static_cast<std::uint64_t>(written.dwHighDateTime) << 32) |
                                                  written.dwLowDateTime)};
}

std::optional<Identity> identity_of(HANDLE file) {
    LARGE_INTEGER size{};
    FILETIME written{};
    if (!GetFileSizeEx(file, &size) || !GetFileTime(file, nullptr, nullptr, &written)) return std::nullopt;
    return identity_from(size.QuadPart, written);
}

bool write_all(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool read_all(HANDLE file, std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        DWORD got = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
        if (!ReadFile(file, bytes.data() + done, chunk, &got, nullptr) || got == 0) return false;
        done += got;
    }
    return true;
}

/// A new name beside the file, made only by this call, and held so that no other program opens it meanwhile.
HANDLE create_aside(const std::wstring& path) {
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter{0, letters.size() - 1};
    for (int tries = 0; tries < 100; ++tries) {
        std::wstring aside = path + wide(aside_mark);
        for (std::size_t count = 0; count < aside_letters; ++count)
            aside += static_cast<wchar_t>(letters[letter(random)]);
        const HANDLE file =
            CreateFileW(aside.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

/// Renames the open file over `path` in one step: whoever opens `path` finds the old file or the new one.
bool rename_over(HANDLE file, const std::wstring& path) {
    const std::size_t name_bytes = path.size() * sizeof(wchar_t);
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + name_bytes);
    auto* const rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(name_bytes);
    std::copy(path.begin(), path.end(), rename->FileName);
    return SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()));
}

void remove_when_closed(HANDLE file) {
    FILE_DISPOSITION_INFO disposition{.DeleteFile = TRUE};
    SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace

Read read_file(const std::string& path) {
    const std::wstring name = wide(path);
    HANDLE opened = INVALID_HANDLE_VALUE;
    patiently(
        name,
        [&] {
            opened = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            return opened != INVALID_HANDLE_VALUE;
        },
        reader_tries);
    const Handle file{opened};
    if (!file) {
        if (is_missing(GetLastError())) return {{FileContents::Status::missing}, Identity{}};
        return {{FileContents::Status::unreadable}};
    }
    const std::optional<Identity> found = identity_of(file.get());
    if (!found) return {{FileContents::Status::unreadable}};
    const Identity identity = *found;
    if (identity.size > Files::largest_file) return {{FileContents::Status::too_large}, identity};

    Read read{{FileContents::Status::read, std::string(identity.size, '\0')}, identity};
    if (!read_all(file.get(), read.contents.bytes)) return {{FileContents::Status::unreadable}};
    return read;
}

std::optional<Identity> identity_of(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA found{};
    if (!GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &found)) {
        return is_missing(GetLastError()) ? std::optional{Identity{}} : std::nullopt;
    }
    return identity_from((static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow,
                         found.ftLastWriteTime);
}

std::optional<Identity> replace_file(const std::string& path, std::string_view bytes) {
    const std::wstring name = wide(path);
    // Unshared until it is in place, so that another game's start leaves it alone.
    const Handle file{create_aside(name)};
    if (!file) return std::nullopt;
    std::optional<Identity> written;
    if (!write_all(file.get(), bytes) || !FlushFileBuffers(file.get()) || !(written = identity_of(file.get())) ||
        !patiently(name, [&] { return rename_over(file.get(), name); })) {
        remove_when_closed(file.get());
        return std::nullopt;
    }
    return written;
}

bool remove_file(const std::string& path) {
    const std::wstring name = wide(path);
    return patiently(name, [&] { return DeleteFileW(name.c_str()) || is_missing(GetLastError()); });
}

bool rename_file(const std::string& path, const std::string& new_path) {
    const std::wstring name = wide(path);
    const std::wstring new_name = wide(new_path);
    return patiently(name, [&] {
        return MoveFileExW(name.c_str(), new_name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    });
}

void remove_what_was_left_aside(const std::string& folder) {
    std::wstring where = wide(folder);
    if (!where.ends_with(L'\\') && !where.ends_with(L'/')) where += L'\\';
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((where + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        // What another running game is writing is held unshared, so the removal fails and leaves it.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && is_aside(game_path(found.cFileName))) {
            DeleteFileW((where + found.cFileName).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

bool make_folder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(system_path(folder), error);
    return !error;
}

}  // namespace quorvash::disk
