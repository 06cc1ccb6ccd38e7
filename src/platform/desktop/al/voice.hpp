#pragma once

#include <optional>
#include <vector>

#include "platform/desktop/al/vorbis_file.hpp"

namespace quorvash {

/// One play of a sound, on a source of its own. It starts at once, and is destroyed when it has fallen silent.
///
/// A voice never jumps between sound and silence, which clicks: a voice that stops or pauses is turned down first, and
/// one that starts in the middle of its wave is turned up from nothing. OpenAL glides each change of gain, across the
/// next mix of the device or only its first 64 samples, so a glide takes a step a mix, as many as
/// `AudioDevice::glide_steps` says, the smallest next to silence. It has been heard through once the device's clock has
/// moved on twice since its last step: once for a mix that may have begun before, and once for the mix that glides.
class Voice {
public:
    /// Plays a decoded buffer. A loop is turned up from nothing, since its start is the middle of its wave.
    Voice(ALuint buffer, bool loop, float gain, double clock);
    /// Streams a file, turned up from nothing if it loops. Throws ContentError.
    Voice(const std::string& path, bool loop, float gain, double clock);
    Voice(const Voice&) = delete;
    ~Voice();

    void set_gain(float gain);
    void pause(double clock);
    void resume(double clock);
    /// Turns it down for good.
    void fade_out(double clock);

    /// Carries a glide on, and pauses or stops it once it has been heard.
    void follow(double clock);
    bool gliding() const {
        return state == State::starting || state == State::pausing || state == State::stopping || step < steps;
    }
    /// It has nothing more to be heard.
    bool finished() const;

    /// Keeps a stream about half a second ahead.
    void feed();

private:
    enum class State { starting, playing, pausing, paused, stopping, stopped };

    ALuint source = 0;
    bool loop;
    float gain;
    State state = State::playing;
    float level = 0;                   ///< The gain that the source was last given.
    float from = 0, to = 0;            ///< The glide's ends.
    int steps, step = 0;               ///< It is at the last step when they are equal.
    double asked_at = 0;               ///< The device's clock when the last step was asked for.
    int clock_moves = 0;               ///< Since then.
    std::optional<VorbisFile> stream;  ///< Until all of it has been queued.
    std::vector<ALuint> stream_buffers;

    void make_source();
    void start(bool from_silence, double clock);
    void glide(State next, float to, double clock);
    void take_step(double clock);
    void turn(float gain);
    void queue(ALuint buffer);
    ALint query(ALenum property) const;
};

}  // namespace quorvash
