#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/platform/audio.hpp"

namespace quorvash {

struct Content;

/// Makes no noise, but each sound lasts as many frames as its file would.
class RecordingAudio final : public Audio {
public:
    RecordingAudio(const Content& content, std::function<int()> frame_clock)
        : content{content}, now{std::move(frame_clock)} {}

    int times_played(Sound sound) const { return plays.contains(sound) ? plays.at(sound) : 0; }
    /// The gain at which its latest play is heard; 0 when it is paused or not playing.
    float heard_gain(Sound sound) const;

    void play(Sound sound, const Playback& playback) override;
    void stop(Sound sound) override;
    bool is_playing(Sound sound) const override;
    void set_gain(Sound sound, float gain) override { gains[sound] = gain; }
    void pause_all() override;
    void resume_all() override;
    void stop_all() override { voices.clear(); }

private:
    struct Voice {
        Sound sound;
        Playback playback;
        int ends_at;
        std::optional<int> paused_at;
    };

    const Content& content;
    std::function<int()> now;
    std::vector<Voice> voices;
    std::map<Sound, int> plays;
    std::map<Sound, int> lengths;
    std::map<Sound, float> gains;

    bool over(const Voice& voice) const {
        return !voice.playback.loop && voice.paused_at.value_or(now()) >= voice.ends_at;
    }
    int length_of(Sound sound);
};

}  // namespace quorvash
