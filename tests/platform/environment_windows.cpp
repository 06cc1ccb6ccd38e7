#include <cstdlib>

#include "platform/environment.hpp"

// Last, since it defines words as macros that the game's headers use as names.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quorvash {

std::vector<std::optional<std::filesystem::path>> environment_variable(const std::string& name) {
    const std::wstring wide = std::filesystem::path{name}.wstring();
    const wchar_t* library = _wgetenv(wide.c_str());
    std::wstring system(GetEnvironmentVariableW(wide.c_str(), nullptr, 0), L'\0');
    system.resize(GetEnvironmentVariableW(wide.c_str(), system.data(), system.size()));
    return {library ? std::optional<std::filesystem::path>{library} : std::nullopt,
            system.empty() ? std::nullopt : std::optional<std::filesystem::path>{system}};
}

void set_environment_variable(const std::string& name, const std::optional<std::filesystem::path>& value) {
    // An empty value removes it.
    _wputenv_s(std::filesystem::path{name}.c_str(), value ? value->c_str() : L"");
}

}  // namespace quorvash
