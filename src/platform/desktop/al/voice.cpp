#include "platform/desktop/al/voice.hpp"

#include <utility>

#include <AL/alext.h>

#include "engine/content/content_error.hpp"

namespace quorvash {
namespace {

constexpr std::size_t stream_buffer_count = 6;
constexpr std::size_t samples_per_buffer = 8192;

}  // namespace

Voice::Voice(ALuint buffer, bool loop, float gain) : loop{loop} {
    make_source(gain);
    alSourcei(source, AL_BUFFER, buffer);
    alSourcei(source, AL_LOOPING, loop);
    alSourcePlay(source);
}

Voice::Voice(const std::string& path, bool loop, float gain)
    : loop{loop}, stream{std::in_place, path}, stream_buffers(stream_buffer_count) {
    make_source(gain);
    alGenBuffers(stream_buffers.size(), stream_buffers.data());
    for (const ALuint buffer : stream_buffers) queue(buffer);
    alSourcePlay(source);
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(stream_buffers.size(), stream_buffers.data());
}

void Voice::pause() {
    alSourcePause(source);
    paused = true;
}

void Voice::resume() {
    if (query(AL_SOURCE_STATE) == AL_PAUSED) alSourcePlay(source);
    paused = false;
}

bool Voice::finished() const { return !stream && query(AL_SOURCE_STATE) == AL_STOPPED; }

void Voice::feed() {
    if (!stream || paused) return;
    const bool ran_dry = query(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        queue(buffer);
    }
    if (ran_dry) alSourcePlay(source);
}

void Voice::make_source(float gain) {
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    set_gain(gain);
}

void Voice::queue(ALuint buffer) {
    try {
        if (stream && stream->fill(buffer, samples_per_buffer, loop)) return alSourceQueueBuffers(source, 1, &buffer);
    } catch (const ContentError&) {
        // The file was whole at the start. Losing the music now is no reason to lose the player's game.
    }
    stream.reset();
}

ALint Voice::query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace quorvash
