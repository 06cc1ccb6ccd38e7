#pragma once

#include <optional>
#include <vector>

#include "platform/desktop/al/vorbis_file.hpp"

namespace quorvash {

/// One play of a sound, on a source of its own. It starts at once, and falls silent when it is destroyed.
class Voice {
public:
    /// Plays a decoded buffer.
    Voice(ALuint buffer, bool loop, float gain);
    /// Streams a file. Throws ContentError.
    Voice(const std::string& path, bool loop, float gain);
    Voice(const Voice&) = delete;
    ~Voice();

    void set_gain(float gain) { alSourcef(source, AL_GAIN, gain); }
    void pause();
    void resume();
    bool finished() const;

    /// Keeps a stream about half a second ahead.
    void feed();

private:
    ALuint source = 0;
    bool loop;
    bool paused = false;
    std::optional<VorbisFile> stream;  ///< Until all of it has been queued.
    std::vector<ALuint> stream_buffers;

    void make_source(float gain);
    void queue(ALuint buffer);
    ALint query(ALenum property) const;
};

}  // namespace quorvash
