/*
 * Names the settings file in the environment, where a value already set wins.
 */
#include <cstdlib>

#include "platform/desktop/al/audio_device.hpp"

namespace quorvash {

void AudioDevice::prefer_settings(const std::string& settings_file) {
    setenv("ALSOFT_CONF", settings_file.c_str(), /*overwrite=*/0);
}

}  // namespace quorvash
