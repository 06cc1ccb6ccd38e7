#pragma once

#include <string>

#include <AL/al.h>
#include <vorbis/vorbisfile.h>

namespace quorvash {

/// An open Ogg Vorbis file, mono or stereo. Throws ContentError.
class VorbisFile {
public:
    explicit VorbisFile(std::string path);
    VorbisFile(const VorbisFile&) = delete;
    ~VorbisFile() { ov_clear(&file); }

    /// Of all channels together.
    std::size_t sample_count() { return ov_pcm_total(&file, -1) * file.vi->channels; }

    /// Decodes the next samples into an OpenAL buffer. False at the end of the file, which a loop never reaches.
    bool fill(ALuint buffer, std::size_t most_samples, bool loop);

private:
    std::string path;
    OggVorbis_File file{};
};

}  // namespace quorvash
