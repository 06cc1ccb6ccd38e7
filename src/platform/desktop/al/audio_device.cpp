#include "platform/desktop/al/audio_device.hpp"

#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace quorvash {
namespace {

/// Where a mix lasts 10 ms, as on Windows, three steps fit in the 20 ms that a stop may take.
constexpr int short_glide_steps = 3;
int steps_per_glide = 1;

/// Mixes a steady level on a loopback device of its own, turns it off, and hears how much of it is left half way
/// through the next mix: about half, where the change glides across the mix, and nothing where it glides only at its
/// start. Which versions do which is written nowhere, so it is heard.
int measure_glide_steps() {
    constexpr ALCint rate = 8000, mix = 256;
    constexpr ALshort steady_level = 10000;
    /// Of the level half way through the mix after the change: what glides across the whole mix keeps about half.
    constexpr float glided_across = 0.25f;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) return 1;
    const ALCint format[]{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    ALCcontext* context = alcCreateContext(device, format);
    if (!context) {
        alcCloseDevice(device);
        return 1;
    }
    ALCcontext* const before = alcGetCurrentContext();
    alcMakeContextCurrent(context);
    const std::vector<ALshort> steady(rate, steady_level);
    ALuint buffer = 0, source = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, steady.data(), steady.size() * sizeof(ALshort), rate);
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, buffer);
    alSourcei(source, AL_LOOPING, AL_TRUE);
    alSourcePlay(source);

    std::vector<float> mixed(2 * mix);
    alcRenderSamplesSOFT(device, mixed.data(), mix);
    const float level = mixed[mix];  // The left ear's, half way through.
    alSourcef(source, AL_GAIN, 0);
    alcRenderSamplesSOFT(device, mixed.data(), mix);
    const float remaining = mixed[mix];

    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(before);
    alcDestroyContext(context);
    alcCloseDevice(device);
    return remaining > level * glided_across ? 1 : short_glide_steps;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open_speakers() { return adopt(alcOpenDevice(nullptr), {}); }

std::unique_ptr<AudioDevice> AudioDevice::open_loopback(int sample_rate) {
    auto opened = adopt(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sample_rate});
    if (!opened) throw std::runtime_error{"OpenAL has no loopback device."};
    return opened;
}

int AudioDevice::glide_steps() { return steps_per_glide; }

std::unique_ptr<AudioDevice> AudioDevice::adopt(ALCdevice* device, std::initializer_list<ALCint> format) {
    if (!device) return nullptr;
    // Before the device's own context is current, since it takes a context of its own for a moment.
    static std::once_flag measured;
    std::call_once(measured, [] { steps_per_glide = measure_glide_steps(); });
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
