/*
 * Passes requests for sounds to the platform's audio, with volumes, language and mode read from
 * the shared state. The options scale the gain of each sound by its kind, and the language picks
 * which recording of a voice line is meant. A new announcement first goes through dialog_stop,
 * whose choice of lines depends on the mode, co-op and whether a menu is up.
 */
#include "shell/sound/sounds.hpp"

#include "engine/content/content.hpp"
#include "engine/scene/runtime.hpp"
#include "shell/state.hpp"

namespace quorvash {
namespace {

constexpr Sound tracks[]{Sound::snd_music_1, Sound::snd_music_2, Sound::snd_music_3, Sound::snd_music_4,
                         Sound::snd_music_5, Sound::snd_music_6, Sound::snd_music_7, Sound::snd_music_8};

double volume_for(SoundKind kind, const Options& options) {
    if (kind == SoundKind::music) return options.music_volume;
    return kind == SoundKind::voice ? options.voice_volume : options.effects_volume;
}

}  // namespace

Sounds::Sounds(Runtime& runtime, const State& state)
    : runtime{runtime}, audio{runtime.platform().audio}, state{state} {}

void Sounds::play_unless_playing(Sound sound, const Playback& playback) {
    if (!is_playing(sound)) play(sound, playback);
}

void Sounds::apply_volumes() {
    // A sound's place in the content list is its id, so index must advance once for each entry. A
    // music entry of gain 0.5 at a music volume of 0.9 is set to 0.45.
    for (std::uint16_t index = 0; const SoundInfo& info : runtime.content().sounds) {
        audio.set_gain(Sound{index++}, info.gain * volume_for(info.kind, state.options));
    }
}

void Sounds::play_music() {
    Sound track{};
    // At first previous_music is empty and equals no track, so the first pick stands. Later a
    // repeat is drawn again, which ends only because there is more than one track.
    do {
        track = runtime.random().pick(tracks);
    } while (track == previous_music);
    previous_music = track;
    play(track, {.loop = true});
}

void Sounds::stop_music() {
    for (const Sound track : tracks) stop(track);
}

void Sounds::say(const VoiceLine& line) { play(line.in(state.language)); }

void Sounds::dialog_stop() {
    using namespace voice;
    const auto stop_lines = [&](std::initializer_list<VoiceLine> lines) {
        for (const VoiceLine& line : lines) stop(line.in(state.language));
    };
    stop_lines({one_shot_kill, penetration, pistols, saw, assault_rifle, shotgun, smg, turret_unlock, turret_placed});
    if (!state.play.in_missions()) stop_lines({nuke});
    if (!state.play.coop) stop_lines({health_pickup});
    // The lines below are cut short in menus only; during a level they play to their end.
    if (!state.menu.is_menu) return;

    stop_lines({gameover_1, gameover_2, gameover_3, onslaught, survival, co_op, company});
    stop_lines({state.play.in_missions() ? mission_complete : objective_complete});
    if (!state.is_spanish()) stop(Sound::snd_en_game_intro);
}

void Sounds::announce(const VoiceLine& line) {
    dialog_stop();
    say(line);
}

}  // namespace quorvash
