#include "platform/desktop/al/voice.hpp"

#include <cmath>
#include <utility>

#include <AL/alext.h>

#include "engine/content/content_error.hpp"
#include "platform/desktop/al/audio_device.hpp"

namespace quorvash {
namespace {

constexpr std::size_t stream_buffer_count = 6;
constexpr std::size_t samples_per_buffer = 8192;
/// A glide is heard through after a mix that may have begun before it, and the mix that glides.
constexpr int clock_moves_to_glide = 2;

/// The gain after `step` of a glide's `steps`. They are smaller near the quieter end, where a jump is heard most.
float gain_at(float from, float to, int step, int steps) {
    const float done = static_cast<float>(step) / static_cast<float>(steps);
    if (to < from) return to + (from - to) * std::pow(1 - done, 1.5f);
    return from + (to - from) * std::pow(done, 1.5f);
}

}  // namespace

Voice::Voice(ALuint buffer, bool loop, float gain, double clock)
    : loop{loop}, gain{gain}, steps{AudioDevice::glide_steps()}, step{steps} {
    make_source();
    alSourcei(source, AL_BUFFER, buffer);
    alSourcei(source, AL_LOOPING, loop);
    start(loop, clock);
}

Voice::Voice(const std::string& path, bool loop, float gain, double clock)
    : loop{loop},
      gain{gain},
      steps{AudioDevice::glide_steps()},
      step{steps},
      stream{std::in_place, path},
      stream_buffers(stream_buffer_count) {
    make_source();
    alGenBuffers(stream_buffers.size(), stream_buffers.data());
    for (const ALuint buffer : stream_buffers) queue(buffer);
    start(loop, clock);
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(stream_buffers.size(), stream_buffers.data());
}

void Voice::set_gain(float new_gain) {
    gain = new_gain;
    if (state != State::playing) return;
    if (step < steps) {
        to = gain;  // The glide up goes on to it.
    } else {
        turn(gain);
    }
}

void Voice::pause(double clock) {
    if (state == State::starting) {
        alSourcePause(source);  // Nothing of it has been heard yet.
        state = State::paused;
    } else if (state == State::playing) {
        glide(State::pausing, 0, clock);
    }
}

void Voice::resume(double clock) {
    if (state == State::pausing) {
        glide(State::playing, gain, clock);  // Back up from wherever the glide down has got to.
    } else if (state == State::paused) {
        start(/*from_silence=*/true, clock);
    }
}

void Voice::fade_out(double clock) {
    if (state == State::playing || state == State::pausing) {
        glide(State::stopping, 0, clock);
    } else if (state != State::stopping) {
        alSourceStop(source);  // Silent already.
        state = State::stopped;
    }
}

void Voice::follow(double clock) {
    if (!gliding()) return;
    if (clock > asked_at) {
        asked_at = clock;
        ++clock_moves;
    }
    if (step < steps) {
        if (clock_moves > 0) take_step(clock);
        return;
    }
    if (clock_moves < clock_moves_to_glide) return;
    if (state == State::starting) {
        glide(State::playing, gain, clock);
    } else if (state == State::pausing) {
        alSourcePause(source);
        state = State::paused;
    } else if (state == State::stopping) {
        alSourceStop(source);
        state = State::stopped;
    }
}

bool Voice::finished() const {
    return state == State::stopped || (!stream && state != State::paused && query(AL_SOURCE_STATE) == AL_STOPPED);
}

void Voice::feed() {
    if (!stream || state == State::paused || state == State::stopping || state == State::stopped) return;
    const bool ran_dry = query(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        queue(buffer);
    }
    if (ran_dry) alSourcePlay(source);
}

void Voice::make_source() {
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

void Voice::start(bool from_silence, double clock) {
    // A source's first mix takes its gain as it stands, without a glide.
    turn(from_silence ? 0 : gain);
    step = steps;
    alSourcePlay(source);
    if (from_silence) {
        state = State::starting;
        asked_at = clock;
        clock_moves = 0;
    } else {
        state = State::playing;
    }
}

void Voice::glide(State next, float target, double clock) {
    state = next;
    from = level;
    to = target;
    step = 0;
    take_step(clock);
}

void Voice::take_step(double clock) {
    turn(gain_at(from, to, ++step, steps));
    asked_at = clock;
    clock_moves = 0;
}

void Voice::turn(float new_level) {
    level = new_level;
    alSourcef(source, AL_GAIN, level);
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
