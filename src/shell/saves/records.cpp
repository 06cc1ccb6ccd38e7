/*
 * Answers questions about the loaded records: how many missions or maps are done, which awards are
 * earned and what time a mission sets as its challenge. The totals in Records merge solo and
 * co-op, so a mission done in both counts once.
 */
#include "shell/saves/records.hpp"

#include <functional>

#include "engine/core/math.hpp"

namespace quorvash {
namespace {

template <class Done>
int count_either(const Records& records, Done done) {
    int count = 0;
    for (int mission = 1; mission <= mission_count; ++mission) {
        count += std::invoke(done, records.solo.mission(mission)) || std::invoke(done, records.coop.mission(mission));
    }
    return count;
}

}  // namespace

int Progress::count_missions_in_a_row() const {
    // With missions 1, 2 and 4 complete, the first gap is at index 2, so the answer is 2. With no
    // gap it is the number of missions.
    return static_cast<int>(std::ranges::find_if_not(missions, &MissionRecord::complete_on_any) - missions.begin());
}

int Records::count_missions() const { return count_either(*this, &MissionRecord::complete_on_any); }
int Records::count_gold() const { return count_either(*this, &MissionRecord::gold); }
int Records::count_not_hit_levels() const { return count_either(*this, &MissionRecord::not_hit); }

int Records::count_maps(GameMode mode) const {
    int count = 0;
    for (int map = 1; map <= map_count; ++map) count += solo.map(mode, map).complete || coop.map(mode, map).complete;
    return count;
}

bool Records::has(Award award) const {
    // An award once stored holds, whatever the counts below say.
    if (stored_awards.contains(award)) return true;
    switch (award) {
        case Award::coop_games_50: return coop_plays > 49;
        case Award::coop_games_100: return coop_plays > 99;
        case Award::all_gold: return count_gold() == mission_count;
        case Award::all_without_damage: return count_not_hit_levels() == mission_count;
        default: return false;
    }
}

int time_challenge(int mission, bool coop) {
    constexpr std::array<int, mission_count> alone{133, 125, 60, 150, 155, 143, 125, 127,
                                                   277, 148, 76, 236, 158, 201, 229, 163};
    constexpr double coop_share = 0.7;
    // Co-op gets 0.7 of the time: mission 3 has 60 alone and 42 together. A mission outside 1 to
    // 16 makes at() throw.
    return rounded(alone.at(mission - 1) * (coop ? coop_share : 1));
}

}  // namespace quorvash
