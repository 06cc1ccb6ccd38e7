#include "platform/desktop/al/audio_device.hpp"

#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace quorvash {

void AudioDevice::prefer_settings(const std::string& settings_file) {
    constexpr const char* variable = "ALSOFT_CONF";
    if (std::getenv(variable)) return;
    // The one call that sets a variable on every system; it keeps the text, so the text must outlive the program.
    static std::string setting;
    setting = std::string{variable} + "=" + settings_file;
    putenv(setting.data());
}

std::unique_ptr<AudioDevice> AudioDevice::open_speakers() { return adopt(alcOpenDevice(nullptr), {}); }

std::unique_ptr<AudioDevice> AudioDevice::open_loopback(int sample_rate) {
    auto opened = adopt(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sample_rate});
    if (!opened) throw std::runtime_error{"OpenAL has no loopback device."};
    return opened;
}

std::unique_ptr<AudioDevice> AudioDevice::adopt(ALCdevice* device, std::initializer_list<ALCint> format) {
    if (!device) return nullptr;
    std::vector<ALCint> attributes{format};
    for (const ALCint more : {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0})
        attributes.push_back(more);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<AudioDevice>{new AudioDevice{device, context}};
}

AudioDevice::~AudioDevice() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::render(std::span<float> samples) { alcRenderSamplesSOFT(device, samples.data(), samples.size() / 2); }

double AudioDevice::clock() const {
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return static_cast<double>(nanoseconds) / 1e9;
}

void AudioDevice::wait_until_playing(std::chrono::milliseconds longest) const {
    // The device mixes its whole buffer at once on opening, and then a mix each time the output has played one: so
    // the second time the clock moves, the output is playing.
    constexpr auto look_every = std::chrono::milliseconds{1};
    constexpr int moves_when_playing = 2;
    const auto give_up = std::chrono::steady_clock::now() + longest;
    double last = clock();
    for (int moves = 0; moves < moves_when_playing && std::chrono::steady_clock::now() < give_up;) {
        std::this_thread::sleep_for(look_every);
        const double now = clock();
        if (now != last) ++moves;
        last = now;
    }
}

}  // namespace quorvash
