#pragma once

#include <condition_variable>

#include "engine/platform/audio.hpp"
#include "platform/desktop/al/audio_device.hpp"
#include "platform/desktop/al/sound_bank.hpp"
#include "platform/desktop/al/voice.hpp"

namespace quorvash {

/// Sound through OpenAL. Only one can exist at a time.
///
/// What stops or pauses does so at once for the game, and in a few milliseconds' glide for the ear.
class AlAudio final : public Audio {
public:
    enum class Output {
        speakers,  ///< Without any, sounds run their course unheard.
        loopback,  ///< Time passes only in `mix`.
    };

    static constexpr int loopback_rate = 44100;
    /// One more takes the place of the oldest effect. Music and the announcer are never cut off, nor refused.
    static constexpr std::size_t most_effects = 48;

    explicit AlAudio(const Content& content, Output output = Output::speakers);

    /// On the loopback output: what the next seconds sound like, left and right in turn.
    std::vector<float> mix(double seconds);

    void play(Sound sound, const Playback& playback) override;
    void stop(Sound sound) override;
    bool is_playing(Sound sound) const override;
    void set_gain(Sound sound, float gain) override;
    void pause_all() override;
    void resume_all() override;
    void stop_all() override;

private:
    struct Play {
        Sound sound;
        Playback playback;
        std::unique_ptr<Voice> voice;
    };

    const Content& content;
    std::unique_ptr<AudioDevice> device;
    bool has_speakers;
    std::optional<SoundBank> bank;
    std::vector<float> gains;

    mutable std::mutex mutex;                   ///< Guards the plays against the feeder.
    std::vector<Play> plays;                    ///< The oldest first.
    std::vector<std::unique_ptr<Voice>> going;  ///< Stopped, and falling silent.
    std::condition_variable_any glide_wanted;
    bool glide_asked = false;
    std::jthread feeder;  ///< Keeps the music going through a stall of the game, and carries the glides on.

    void make_room_for_effect();
    void let_go(Play& play);
    void ask_for_glide();  ///< With the mutex held.
    bool follow_glides();
    void feed_streams();
    void keep_feeding(const std::stop_token& stop);
};

}  // namespace quorvash
