#pragma once

#include <array>
#include <optional>
#include <set>

#include "shell/modes.hpp"

namespace quorvash {

enum class Award {
    four_turrets = 1,
    kills_2000 = 2,
    kills_10000 = 3,
    coop_games_50 = 4,
    skulls_20 = 5,
    coop_games_100 = 6,
    all_gold = 7,
    all_without_damage = 8,
    pacifist = 9,
};

constexpr int award_count = 9;

struct MissionRecord {
    std::array<bool, difficulty_count> complete{};
    bool gold = false;
    bool not_hit = false;
    std::optional<double> best_time;

    bool complete_on(Difficulty difficulty) const { return complete[static_cast<int>(difficulty)]; }
    bool complete_on_any() const { return complete != decltype(complete){}; }
    /// Only whole seconds count.
    bool within(int challenge) const { return best_time && *best_time < challenge + 1; }
};

struct MapRecord {
    int score = 0;
    bool complete = false;
};

/// What has been done alone, or in co-op. Missions and maps count from 1.
struct Progress {
    std::array<MissionRecord, mission_count> missions{};
    std::array<MapRecord, map_count> onslaught{};
    std::array<MapRecord, map_count> defence{};
    int survival_score = -1;  ///< Until a slot's records are read, so that any score beats it.

    MissionRecord& mission(int number) { return missions.at(number - 1); }
    const MissionRecord& mission(int number) const { return missions.at(number - 1); }
    MapRecord& map(GameMode mode, int number) {
        return (mode == GameMode::defence ? defence : onslaught).at(number - 1);
    }
    const MapRecord& map(GameMode mode, int number) const {
        return (mode == GameMode::defence ? defence : onslaught).at(number - 1);
    }

    /// The missions completed without a gap from the first. It is what unlocks the later ones.
    int count_missions_in_a_row() const;
};

/// A copy of what player 1's slot holds.
struct Records {
    Progress solo;
    Progress coop;
    std::set<Award> stored_awards;
    double coop_plays = 0;
    int total_kills = 0;
    double total_time = 0;

    Progress& of(bool in_coop) { return in_coop ? coop : solo; }
    const Progress& of(bool in_coop) const { return in_coop ? coop : solo; }

    // A level counts whether it was done alone or in co-op.
    int count_missions() const;
    int count_gold() const;
    int count_not_hit_levels() const;
    int count_maps(GameMode mode) const;

    /// Four of the awards are never stored, but follow from the other records.
    bool has(Award award) const;
};

/// The seconds within which a mission earns its time badge.
int time_challenge(int mission, bool coop);

}  // namespace quorvash
