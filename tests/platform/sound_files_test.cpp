/*
 * Damages shipped Ogg sounds in memory, saves them to a scratch folder and checks how the content
 * check and two audio back ends treat them. HarmedSound loads a sound and notes where its pages
 * start; an edit then changes one header field, mends that page's checksum and hands the object
 * on, and save() writes the bytes out. The first test wants the same error from the check and from
 * AlAudio, the second plays the files through RecordingAudio.
 */
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <ogg/ogg.h>

#include "content_names.hpp"
#include "engine/content/content_error.hpp"
#include "platform/desktop/al/al_audio.hpp"
#include "platform/desktop/content_check.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/scratch_folder.hpp"
#include "support/test_content.hpp"

namespace quorvash {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A shipped sound as a damaged disk or a careless edit leaves it, its pages' checksums right.
class HarmedSound {
public:
    explicit HarmedSound(Sound sound) {
        std::ifstream original{test_content()[sound].file, std::ios::binary};
        bytes.assign(std::istreambuf_iterator<char>{original}, {});
        // Pages lie end to end, so each start is the one before it plus that page's size. The walk
        // needs whole pages from byte 0 on.
        for (std::size_t start = 0; start < bytes.size(); start += page_size(start)) pages.push_back(start);
    }

    HarmedSound claim_frames(std::int64_t frames) && {
        // The last page's granule position, eight bytes from offset 6 with the lowest first, tells
        // where the stream ends. A claim of 1 << 40 frames at 44,100 a second reads as 24932236 s.
        const std::size_t last = pages.back();
        for (int i = 0; i < 8; ++i) bytes[last + 6 + i] = static_cast<char>(frames >> (8 * i));
        mend_checksum(last);
        return std::move(*this);
    }

    /// What a second stream chained on would begin with.
    HarmedSound add_stream() && {
        const std::size_t start = bytes.size();
        bytes.append(bytes, 0, page_size(0));
        // Offset 14 is the lowest byte of the stream's serial number. Unchanged, the copy would
        // still belong to the first stream.
        ++bytes[start + 14];
        mend_checksum(start);
        return std::move(*this);
    }

    std::string save(const std::string& file) const {
        // The temporary closes at the end of this statement, so the file is complete before its
        // name is returned.
        std::ofstream{file, std::ios::binary} << bytes;
        return file;
    }

private:
    std::string bytes;
    std::vector<std::size_t> pages;

    unsigned char at(std::size_t place) const { return static_cast<unsigned char>(bytes[place]); }

    std::size_t page_size(std::size_t start) const {
        // A header is 27 bytes plus a table of segment sizes, whose length is byte 26. The body is
        // as long as those sizes added up.
        std::size_t size = 27 + at(start + 26);
        for (std::size_t segment = 0; segment < at(start + 26); ++segment) size += at(start + 27 + segment);
        return size;
    }

    void mend_checksum(std::size_t start) {
        auto* data = reinterpret_cast<unsigned char*>(bytes.data() + start);
        const long header = 27 + data[26];
        ogg_page page{data, header, data + header, static_cast<long>(page_size(start)) - header};
        // The checksum covers header and body, so this has to come after the edit.
        ogg_page_checksum_set(&page);
    }
};

TEST(SoundFiles, ALengthThatTheFileCannotHoldFailsWithItsNameBeforeAnythingIsDecoded) {
    const struct {
        HarmedSound sound;
        std::string_view error;
    } cases[]{
        // Once the decoding thread asked for 2 TB here, and the game aborted.
        {HarmedSound{Sound::snd_smg_2}.claim_frames(std::int64_t{1} << 40),
         "says that it lasts 24932236 s, more than its 8887 bytes can hold"},
        {HarmedSound{Sound::snd_music_4}.claim_frames(700 * 44'100), "lasts 700 s, and a sound may last at most 600"},
        // The decoder, looking for the rest of a chain of streams, lost memory where its search failed.
        {HarmedSound{Sound::snd_key_1}.add_stream(), "holds more than one stream"},
    };
    for (const auto& [sound, error] : cases) {
        const ScratchFolder folder;
        const Content content{.sounds = {{sound.save(folder / "harmed.ogg")}}};
        const auto names_it =
            ThrowsMessage<ContentError>(HasSubstr(content.sounds[0].file + ": " + std::string{error}));
        EXPECT_THAT([&] { check_images_and_sounds(content); }, names_it);
        // Stands outside the expectation, so that the error has to come from play() and not from
        // the constructor.
        AlAudio audio{content, AlAudio::Output::loopback};
        EXPECT_THAT([&] { audio.play(Sound{0}, {}); }, names_it);
    }
}

TEST(SoundFiles, ARecordedPlayKeepsAnyClaimedLengthInRange) {
    const ScratchFolder folder;
    const Content content{
        .sounds = {{HarmedSound{Sound::snd_smg_2}.claim_frames(std::int64_t{1} << 62).save(folder / "endless.ogg")},
                   {HarmedSound{Sound::snd_key_1}.add_stream().save(folder / "chained.ogg")}}};
    int frame = 1'000;
    RecordingAudio audio{content, [&] { return frame; }};
    audio.play(Sound{0}, {});
    // The lambda holds frame by reference, so this moves the clock that the audio reads.
    frame += 1'000'000;
    EXPECT_TRUE(audio.is_playing(Sound{0}));
    EXPECT_THAT([&] { audio.play(Sound{1}, {}); }, ThrowsMessage<ContentError>(HasSubstr("more than one stream")));
}

}  // namespace
}  // namespace quorvash
