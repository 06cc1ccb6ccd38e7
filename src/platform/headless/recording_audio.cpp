/*
 * Tracks sounds as voices whose ends are counted in frames of the clock given to the constructor.
 * A sound's length is read from its Ogg Vorbis file at its first play that does not loop, and
 * kept. Ended voices stay in the list until the next `play`, so the queries have to pass over
 * them.
 */
#include "platform/headless/recording_audio.hpp"

#include <algorithm>
#include <limits>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/content/content.hpp"
#include "engine/content/content_error.hpp"
#include "engine/content/sound_bytes.hpp"
#include "engine/platform/platform.hpp"

namespace quorvash {

float RecordingAudio::heard_gain(Sound sound) const {
    float heard = 0;
    for (const Voice& voice : voices) {
        if (voice.sound != sound || over(voice) || voice.paused_at) continue;
        // Voices stand in order of play, so the last match wins. A play's own gain goes before the
        // one set for the sound, and without either it is 1.
        heard = voice.playback.gain.value_or(gains.contains(sound) ? gains.at(sound) : 1);
    }
    return heard;
}

void RecordingAudio::play(Sound sound, const Playback& playback) {
    std::erase_if(voices, [&](const Voice& voice) { return over(voice); });
    // The 0 of a loop is never compared, since `over` checks for loops first.
    voices.push_back({sound, playback, playback.loop ? 0 : now() + length_of(sound)});
    ++plays[sound];
}

void RecordingAudio::stop(Sound sound) {
    std::erase_if(voices, [&](const Voice& voice) { return voice.sound == sound; });
}

bool RecordingAudio::is_playing(Sound sound) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.sound == sound && !over(voice); });
}

void RecordingAudio::pause_all() {
    // A voice already paused keeps its first frame, so a second pause does not shorten the wait.
    for (Voice& voice : voices) voice.paused_at = voice.paused_at.value_or(now());
}

void RecordingAudio::resume_all() {
    for (Voice& voice : voices) {
        // A voice due to end at frame 100, paused at 40 and resumed at 70, ends at 130. One that
        // was not paused moves by 0.
        voice.ends_at += now() - voice.paused_at.value_or(now());
        voice.paused_at.reset();
    }
}

int RecordingAudio::length_of(Sound sound) {
    if (!lengths.contains(sound)) {
        SoundBytes bytes{content[sound].file};
        constexpr ov_callbacks from_memory{&SoundBytes::read, &SoundBytes::seek, nullptr, &SoundBytes::tell};
        OggVorbis_File stream{};
        // A failed opening has cleared after itself.
        if (ov_open_callbacks(&bytes, &stream, nullptr, 0, from_memory) != 0) {
            throw ContentError{bytes.path(), "is not Ogg Vorbis"};
        }
        // Rounded up, so that a sound shorter than a frame lasts one. A failure gives a negative
        // total, which becomes 0 below.
        const double frames = std::ceil(ov_time_total(&stream, -1) * frames_per_second);
        ov_clear(&stream);
        // A damaged file may claim any length. Half the range leaves room to add the frame of the play.
        constexpr double longest = std::numeric_limits<int>::max() / 2.0;
        lengths[sound] = frames > 0 ? static_cast<int>(std::min(frames, longest)) : 0;
    }
    return lengths[sound];
}

}  // namespace quorvash
