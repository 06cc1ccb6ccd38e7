#pragma once

#include <string>
#include <vector>

#include "shell/state.hpp"

namespace quorvash {

/// Where a number is stored, and what any reader makes of it.
struct SaveKey {
    const char* section;
    std::string name;
    double fallback = 0;
    double lowest = 0;
    double highest = 1;
    /// A setting along a scale, such as a volume: stored however far past either end, even beyond what a number can
    /// hold, it reads as that end. Any other number that cannot be held reads as missing.
    bool scale = false;
};

/// Every number that the game stores.
namespace save_key {

constexpr double highest_count = 999999;
constexpr double no_time = -1;

// The shared settings file.
inline const SaveKey language{"Other", "Lang", -1, -1, 1};
inline const SaveKey last_save{"Other", "LastSave", 0, 0, slot_count};

/// Marks a slot as created, and a file as one of ours.
inline const SaveKey valid_check{"Other", "org.quorvash.tembrile"};

inline const SaveKey floating_joys{"Options", "TouchJoys"};
inline const SaveKey invert{"Options", "Invert"};
inline const SaveKey turn_speed{"Options", "Turn", Turning::default_speed, 1, 10, true};
inline const SaveKey effects_volume{"Options", "Effects", Options::default_effects_volume, 0, 1, true};
inline const SaveKey music_volume{"Options", "Music", Options::default_music_volume, 0, 1, true};
inline const SaveKey voice_volume{"Options", "Voice", Options::default_voice_volume, 0, 1, true};
inline const SaveKey fullscreen{"Options", "Fullscreen"};
inline const SaveKey difficulty{"Options", "Difficulty", 0, 0, difficulty_count - 1};

inline const SaveKey coop_plays{"Awards", "coop_plays", 0, 0, highest_count};
inline const SaveKey kills{"Stats", "Kills", 0, 0, highest_count};
inline const SaveKey kills_alone{"Stats", "KillsSP", 0, 0, highest_count};
inline const SaveKey play_time{"Stats", "Time", 0, 0, 99999999};

SaveKey award(Award award);

SaveKey best_score(const LevelKind& level, bool coop);
SaveKey map_complete(GameMode mode, int map, bool coop);
SaveKey mission_complete(Difficulty difficulty, int mission, bool coop);
SaveKey not_hit(int mission, bool coop);
SaveKey best_time(int mission, bool coop);
SaveKey gold_skull(int mission, bool coop);

/// Every number that the game reads from the shared settings file or a slot file.
std::vector<SaveKey> every_key();

}  // namespace save_key
}  // namespace quorvash
