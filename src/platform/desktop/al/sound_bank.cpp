/*
 * Decodes sounds that are not streamed into OpenAL buffers, on a thread that shares the entries
 * with callers of `buffer`: whoever reaches an entry first decodes it, and the other waits on its
 * mutex.
 */
#include "platform/desktop/al/sound_bank.hpp"

#include <exception>

#include "engine/content/content.hpp"
#include "platform/desktop/al/vorbis_file.hpp"

namespace quorvash {

// The thread is the last member, so it starts once the entries exist, and is stopped and joined
// before they go.
SoundBank::SoundBank(const Content& content)
    : content{content}, entries(content.sounds.size()), decoder{[this](const std::stop_token& stop) {
          decode_all(stop);
      }} {}

ALuint SoundBank::buffer(Sound sound) {
    Entry& entry = entries[static_cast<std::size_t>(sound)];
    const std::scoped_lock lock{entry.mutex};
    if (!entry.decoded) {
        VorbisFile file{content[sound].file};
        // Set only once `fill` has returned, so after a throw the next caller tries the file
        // again.
        entry.decoded = file.fill(entry.buffer, file.sample_count(), /*loop=*/false);
    }
    return entry.buffer;
}

void SoundBank::decode_all(const std::stop_token& stop) {
    for (std::size_t index = 0; index < entries.size() && !stop.stop_requested(); ++index) {
        try {
            if (!content.sounds[index].stream) buffer(static_cast<Sound>(index));
        } catch (const std::exception&) {
            // Whoever plays it meets the same error, on a thread that can report it.
        }
    }
}

}  // namespace quorvash
