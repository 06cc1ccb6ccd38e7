#pragma once

#include <memory>
#include <span>

#include <AL/alc.h>

namespace quorvash {

/// An OpenAL device whose context is current, with the limiter on. Only one can exist at a time.
class AudioDevice {
public:
    /// The system's own output; null when there is none.
    static std::unique_ptr<AudioDevice> open_speakers();
    /// One that mixes only when it is told to.
    static std::unique_ptr<AudioDevice> open_loopback(int sample_rate);

    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// On a loopback device: mixes the next samples, left and right in turn.
    void render(std::span<float> samples);

private:
    ALCdevice* device;
    ALCcontext* context;

    AudioDevice(ALCdevice* device, ALCcontext* context) : device{device}, context{context} {}
    static std::unique_ptr<AudioDevice> adopt(ALCdevice* device, std::initializer_list<ALCint> format);
};

}  // namespace quorvash
