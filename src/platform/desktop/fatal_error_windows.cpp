#include <chrono>
#include <fstream>

#include <fmt/chrono.h>

#include "engine/content/system_path.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/desktop/fatal_error.hpp"
#include "platform/desktop/sdl_window.hpp"

// Last, since it defines words as macros that the game's headers use as names.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quorvash {
namespace {

constexpr const char* log_name = "error.log";

/// Windows takes texts in UTF-16, as it takes paths.
std::wstring wide(const std::string& text) { return system_path(text).wstring(); }

/// A program of the desktop has no error stream that anyone sees, so the message is also kept where the player finds
/// it after the box has gone: beside the saves. Where that is, or nothing when it cannot be written.
std::string keep_in_log(const std::string& message) {
    const std::string folder = DiskFiles::user_folder();
    if (folder.empty()) return {};
    const std::string log = folder + log_name;
    std::ofstream file{system_path(log), std::ios::app | std::ios::binary};
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    file << fmt::format("{:%Y-%m-%d %H:%M:%S}  {}\r\n", fmt::localtime(now), message) << std::flush;
    return file ? log : "";
}

}  // namespace

void show_fatal_error(const std::string& message) {
    const std::string log = keep_in_log(message);
    const std::string text = log.empty() ? message : fmt::format("{}\n\nThis is kept in {}", message, log);
    MessageBoxW(nullptr, wide(text).c_str(), wide(window_title).c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace quorvash
