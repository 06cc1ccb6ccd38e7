#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>

#include <AL/alc.h>

namespace quorvash {

/// An OpenAL device whose context is current, with the limiter on. Only one can exist at a time.
class AudioDevice {
public:
    /// Asks OpenAL, before it first opens a device, for the buffer in `settings_file` unless the player has named
    /// settings of his own. Call it before any other thread is started.
    static void prefer_settings(const std::string& settings_file);
    /// The system's own output; null when there is none.
    static std::unique_ptr<AudioDevice> open_speakers();
    /// One that mixes only when it is told to.
    static std::unique_ptr<AudioDevice> open_loopback(int sample_rate);
    /// In how many steps, one a mix, a change of gain glides smoothly enough: one where OpenAL glides each change
    /// across the whole of the next mix, as older versions do, and more where it glides only the mix's first 64
    /// samples. Known once a device has been opened.
    static int glide_steps();

    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// On a loopback device: mixes the next samples, left and right in turn.
    void render(std::span<float> samples);
    /// How much it has mixed, in seconds. It moves on a mix at a time.
    double clock() const;
    /// Waits until what it mixes is being played, but no longer than `longest`. A sound server may take a new output
    /// only after a while, up to a few seconds; a sound started meanwhile is heard that much later than its picture.
    void wait_until_playing(std::chrono::milliseconds longest) const;

private:
    ALCdevice* device;
    ALCcontext* context;

    AudioDevice(ALCdevice* device, ALCcontext* context) : device{device}, context{context} {}
    static std::unique_ptr<AudioDevice> adopt(ALCdevice* device, std::initializer_list<ALCint> format);
};

}  // namespace quorvash
