#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include <AL/al.h>

#include "engine/content/ids.hpp"

namespace quorvash {

struct Content;

/// The sounds that are not streamed, each in a buffer. A thread decodes them all while the game starts.
class SoundBank {
public:
    explicit SoundBank(const Content& content);

    /// Decodes it now if the thread has not got to it. Throws ContentError.
    ALuint buffer(Sound sound);

private:
    struct Entry {
        std::mutex mutex;
        ALuint buffer = 0;
        bool decoded = false;

        Entry() { alGenBuffers(1, &buffer); }
        ~Entry() { alDeleteBuffers(1, &buffer); }
    };

    const Content& content;
    std::vector<Entry> entries;
    std::jthread decoder;

    void decode_all(const std::stop_token& stop);
};

}  // namespace quorvash
