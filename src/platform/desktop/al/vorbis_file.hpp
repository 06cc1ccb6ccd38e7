#pragma once

#include <memory>
#include <string>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <AL/al.h>
#include <vorbis/vorbisfile.h>

#include "engine/content/sound_bytes.hpp"

namespace quorvash {

/// An open Ogg Vorbis file, mono or stereo, read from memory. Throws ContentError.
class VorbisFile {
public:
    explicit VorbisFile(std::string path);
    VorbisFile(const VorbisFile&) = delete;

    /// Of all channels together. The file's length has been checked against its size.
    std::size_t sample_count() { return ov_pcm_total(file.get(), -1) * file->vi->channels; }

    /// Decodes the next samples into an OpenAL buffer. False at the end of the file, which a loop never reaches.
    bool fill(ALuint buffer, std::size_t most_samples, bool loop);

private:
    struct Close {
        void operator()(OggVorbis_File* file) const;
    };

    SoundBytes bytes;
    std::unique_ptr<OggVorbis_File, Close> file;
};

}  // namespace quorvash
