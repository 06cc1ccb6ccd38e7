#pragma once

#include <optional>

#include "engine/content/ids.hpp"

namespace quorvash {

struct Playback {
    bool loop = false;
    std::optional<float> gain;  ///< For this one play, in place of the sound's own.
};

/// A sound can play several times at once; everything but `play` concerns all of its plays.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(Sound sound, const Playback& playback) = 0;
    virtual void stop(Sound sound) = 0;
    /// A paused sound still counts as playing.
    virtual bool is_playing(Sound sound) const = 0;
    /// Heard at once, and kept for later plays.
    virtual void set_gain(Sound sound, float gain) = 0;

    /// Pauses what is playing now. A sound started afterwards plays.
    virtual void pause_all() = 0;
    virtual void resume_all() = 0;
    virtual void stop_all() = 0;
};

}  // namespace quorvash
