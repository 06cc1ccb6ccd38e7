#include <cstdlib>

#include "engine/content/system_path.hpp"
#include "platform/desktop/al/audio_device.hpp"

namespace quorvash {

void AudioDevice::prefer_settings(const std::string& settings_file) {
    // OpenAL reads its variables in UTF-16 from the C library. A narrow one would be read in the ANSI code page, so a
    // game unpacked under a name such as "José" would point at a file that is not there, and play with a long buffer.
    constexpr const wchar_t* variable = L"ALSOFT_CONF";
    if (_wgetenv(variable)) return;
    _wputenv_s(variable, system_path(settings_file).c_str());
}

}  // namespace quorvash
