#include "platform/headless/recording_audio.hpp"

#include <vorbis/vorbisfile.h>

#include "engine/content/content.hpp"
#include "engine/content/content_error.hpp"
#include "engine/content/system_path.hpp"
#include "engine/platform/platform.hpp"

namespace quorvash {

float RecordingAudio::heard_gain(Sound sound) const {
    float heard = 0;
    for (const Voice& voice : voices) {
        if (voice.sound != sound || over(voice) || voice.paused_at) continue;
        heard = voice.playback.gain.value_or(gains.contains(sound) ? gains.at(sound) : 1);
    }
    return heard;
}

void RecordingAudio::play(Sound sound, const Playback& playback) {
    std::erase_if(voices, [&](const Voice& voice) { return over(voice); });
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
    for (Voice& voice : voices) voice.paused_at = voice.paused_at.value_or(now());
}

void RecordingAudio::resume_all() {
    for (Voice& voice : voices) {
        voice.ends_at += now() - voice.paused_at.value_or(now());
        voice.paused_at.reset();
    }
}

int RecordingAudio::length_of(Sound sound) {
    if (!lengths.contains(sound)) {
        const std::string& file = content[sound].file;
        std::FILE* opened = open_file(file);
        OggVorbis_File stream;
        if (!opened) throw ContentError{file, "is missing or cannot be read"};
        if (ov_open_callbacks(opened, &stream, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
            std::fclose(opened);
            throw ContentError{file, "is not Ogg Vorbis"};
        }
        lengths[sound] = static_cast<int>(std::ceil(ov_time_total(&stream, -1) * frames_per_second));
        ov_clear(&stream);
    }
    return lengths[sound];
}

}  // namespace quorvash
