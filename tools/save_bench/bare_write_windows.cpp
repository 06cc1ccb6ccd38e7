/*
 * Does the save with Windows calls; path is replaced only once the bytes are flushed and the
 * handle is closed.
 */
#include <filesystem>

#include "save_bench/bare_write.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quorvash {

bool write_flush_rename(const std::string& aside, const std::string& path, std::string_view bytes) {
    // Going through u8string makes the path read these bytes as UTF-8, not in the system's code
    // page.
    const std::wstring from = std::filesystem::path{std::u8string{aside.begin(), aside.end()}}.wstring();
    const std::wstring to = std::filesystem::path{std::u8string{path.begin(), path.end()}}.wstring();
    const HANDLE file =
        CreateFileW(from.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool flushed = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                         written == bytes.size() && FlushFileBuffers(file);
    // Closing comes first: the handle was opened without sharing, which would block the move.
    return CloseHandle(file) && flushed && MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace quorvash
