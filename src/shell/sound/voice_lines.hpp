/*
 * Pairs the English and Spanish recordings of each announcer line, so that callers name a line and
 * leave the language to VoiceLine::in. Sounds both plays and stops lines through that one choice.
 * Its dialog_stop names the lines that a new one may cut short, so a line added here plays on
 * under the next announcement until it is listed there.
 */
#pragma once

#include "content_names.hpp"
#include "shell/modes.hpp"

namespace quorvash {

/// One of the announcer's lines, in both languages.
struct VoiceLine {
    // English comes first in each initializer below. Both members have the same type, so a swapped
    // pair would still compile.
    Sound english;
    Sound spanish;

    // Anything but Spanish gives English, not_chosen included.
    constexpr Sound in(Language language) const { return language == Language::spanish ? spanish : english; }
};

namespace voice {

// In missions dialog_stop lets this line finish.
constexpr VoiceLine nuke{Sound::snd_en_nuke, Sound::snd_es_nuke};
constexpr VoiceLine one_shot_kill{Sound::snd_en_one_shot_kill, Sound::snd_es_one_shot_kill};
constexpr VoiceLine penetration{Sound::snd_en_penetration, Sound::snd_es_penetration};
constexpr VoiceLine pistols{Sound::snd_en_pistols, Sound::snd_es_pistols};
constexpr VoiceLine saw{Sound::snd_en_saw, Sound::snd_es_saw};
constexpr VoiceLine assault_rifle{Sound::snd_en_assault_rifle, Sound::snd_es_assault_rifle};
constexpr VoiceLine shotgun{Sound::snd_en_shotgun, Sound::snd_es_shotgun};
constexpr VoiceLine smg{Sound::snd_en_smg, Sound::snd_es_smg};
// In co-op dialog_stop lets this line finish.
constexpr VoiceLine health_pickup{Sound::snd_en_health_pickup, Sound::snd_es_health_pickup};
constexpr VoiceLine turret_unlock{Sound::snd_en_turret_unlock, Sound::snd_es_turret_unlock};
constexpr VoiceLine turret_placed{Sound::snd_en_turret_placed, Sound::snd_es_turret_placed};
constexpr VoiceLine gameover_1{Sound::snd_en_gameover_1, Sound::snd_es_gameover_1};
constexpr VoiceLine gameover_2{Sound::snd_en_gameover_2, Sound::snd_es_gameover_2};
constexpr VoiceLine gameover_3{Sound::snd_en_gameover_3, Sound::snd_es_gameover_3};
constexpr VoiceLine missions{Sound::snd_en_missions, Sound::snd_es_missions};
constexpr VoiceLine onslaught{Sound::snd_en_onslaught, Sound::snd_es_onslaught};
constexpr VoiceLine defence{Sound::snd_en_defence, Sound::snd_es_defence};
constexpr VoiceLine survival{Sound::snd_en_survival, Sound::snd_es_survival};
constexpr VoiceLine co_op{Sound::snd_en_co_op, Sound::snd_es_co_op};
constexpr VoiceLine company{Sound::snd_en_company, Sound::snd_es_company};
// In a menu dialog_stop cuts this line short in missions, and objective_complete in the other
// modes.
constexpr VoiceLine mission_complete{Sound::snd_en_mission_complete, Sound::snd_es_mission_complete};
constexpr VoiceLine objective_complete{Sound::snd_en_objective_complete, Sound::snd_es_objective_complete};

}  // namespace voice
}  // namespace quorvash
