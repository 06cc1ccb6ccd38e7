#include "platform/desktop/al/vorbis_file.hpp"

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/content/content_error.hpp"
#include "engine/content/system_path.hpp"

namespace quorvash {

VorbisFile::VorbisFile(std::string file_path) : path{std::move(file_path)} {
    std::FILE* opened = open_file(path);
    if (!opened) throw ContentError{path, "is missing or cannot be read"};
    // Once open, the decoder closes the file; a failed opening leaves it to be closed here.
    if (ov_open_callbacks(opened, &file, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        std::fclose(opened);
        throw ContentError{path, "is not Ogg Vorbis"};
    }
    if (ov_streams(&file) == 1 && file.vi->channels <= 2 && ov_pcm_total(&file, -1) > 0) return;
    ov_clear(&file);
    throw ContentError{path, "is not one mono or stereo sound"};
}

bool VorbisFile::fill(ALuint buffer, std::size_t most_samples, bool loop) {
    constexpr int sample_size = sizeof(std::int16_t);
    constexpr bool big_endian = std::endian::native == std::endian::big;
    std::vector<char> bytes(most_samples * sample_size);
    std::size_t filled = 0;
    for (bool rewound = false; filled < bytes.size();) {
        const long got = ov_read(&file, &bytes[filled], bytes.size() - filled, big_endian, sample_size, 1, nullptr);
        if (got < 0) throw ContentError{path, "is damaged"};
        if (got == 0 && (!loop || rewound || ov_pcm_seek(&file, 0) != 0)) break;
        rewound = got == 0;
        filled += got;
    }
    if (filled == 0) return false;
    const ALenum format = file.vi->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, bytes.data(), filled, file.vi->rate);
    return true;
}

}  // namespace quorvash
