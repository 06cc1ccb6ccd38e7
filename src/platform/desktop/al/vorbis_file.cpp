/*
 * Opens an Ogg Vorbis file held in memory and decodes it piece by piece into OpenAL buffers. The
 * constructor lets through only a single stream of one or two channels, so `fill` can take one
 * format and rate for the whole of it. Each `fill` goes on from where the last one stopped.
 */
#include "platform/desktop/al/vorbis_file.hpp"

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/content/content_error.hpp"

namespace quorvash {

void VorbisFile::Close::operator()(OggVorbis_File* open) const {
    ov_clear(open);
    delete open;
}

VorbisFile::VorbisFile(std::string path) : bytes{std::move(path)} {
    constexpr ov_callbacks from_memory{&SoundBytes::read, &SoundBytes::seek, nullptr, &SoundBytes::tell};
    auto opening = std::make_unique<OggVorbis_File>();
    // A failed opening has cleared after itself.
    if (ov_open_callbacks(&bytes, opening.get(), nullptr, 0, from_memory) != 0) {
        throw ContentError{bytes.path(), "is not Ogg Vorbis"};
    }
    // Only from here on does `Close` run, so `ov_clear` meets nothing but an opened file.
    file.reset(opening.release());
    if (ov_streams(file.get()) != 1 || file->vi->channels > 2 || ov_pcm_total(file.get(), -1) <= 0) {
        throw ContentError{bytes.path(), "is not one mono or stereo sound"};
    }
    bytes.check_length(ov_pcm_total(file.get(), -1), file->vi->rate);
}

bool VorbisFile::fill(ALuint buffer, std::size_t most_samples, bool loop) {
    constexpr int sample_size = sizeof(std::int16_t);
    constexpr bool big_endian = std::endian::native == std::endian::big;
    std::vector<char> decoded(most_samples * sample_size);
    std::size_t filled = 0;
    for (bool rewound = false; filled < decoded.size();) {
        const long got =
            ov_read(file.get(), &decoded[filled], decoded.size() - filled, big_endian, sample_size, 1, nullptr);
        if (got < 0) throw ContentError{bytes.path(), "is damaged"};
        // A loop carries on from its start within the same buffer: with 1000 bytes left for a
        // buffer of 16384, the other 15384 come from the beginning. Getting nothing straight after
        // a rewind ends it, or an empty loop would never return.
        if (got == 0 && (!loop || rewound || ov_pcm_seek(file.get(), 0) != 0)) break;
        rewound = got == 0;
        filled += got;
    }
    if (filled == 0) return false;
    const ALenum format = file->vi->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, decoded.data(), filled, file->vi->rate);
    return true;
}

}  // namespace quorvash
