#pragma once

#include "engine/platform/audio.hpp"
#include "shell/sound/voice_lines.hpp"

namespace quorvash {

class Runtime;
struct State;

/// Every sound of the game goes through here.
class Sounds {
public:
    Sounds(Runtime& runtime, const State& state);

    void play(Sound sound, const Playback& playback = {}) { audio.play(sound, playback); }
    void play_unless_playing(Sound sound, const Playback& playback = {});
    void stop(Sound sound) { audio.stop(sound); }
    bool is_playing(Sound sound) const { return audio.is_playing(sound); }

    void pause_all() { audio.pause_all(); }
    void resume_all() { audio.resume_all(); }
    void stop_all() { audio.stop_all(); }

    /// Makes the three volume options heard, also on what is playing.
    void apply_volumes();

    /// Loops a track at random, never the one played last.
    void play_music();
    void stop_music();

    /// Plays the line in the player's language, over whatever is being said.
    void say(const VoiceLine& line);
    /// Stops the lines that a new one may cut short just now.
    void dialog_stop();
    /// `dialog_stop`, then `say`.
    void announce(const VoiceLine& line);

private:
    Runtime& runtime;
    Audio& audio;
    const State& state;
    std::optional<Sound> previous_music;
};

}  // namespace quorvash
