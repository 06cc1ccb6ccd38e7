/*
 * Turns the saved records into the badges, percentages and unlock test that menus show. The
 * mission percentage counts the flags from mission_badges(), so a new badge has to be added to
 * that array and to badge_count together.
 */
#include "menus/completion.hpp"

#include <algorithm>

namespace quorvash {

std::array<bool, badge_count> mission_badges(const Records& records, int mission, bool coop) {
    const MissionRecord& record = records.of(coop).mission(mission);
    const auto [easy, average, hard, grinder] = record.complete;
    return {easy, average, hard, grinder, record.within(time_challenge(mission, coop)), record.not_hit, record.gold};
}

int missions_percent(const Records& records, bool coop) {
    int marks = 0;
    for (int mission = 1; mission <= mission_count; ++mission) {
        marks += static_cast<int>(std::ranges::count(mission_badges(records, mission, coop), true));
    }
    // Whole-number division would round the first few badges down to 0, hence the floor of 1. No
    // badges at all still gives 0.
    return marks == 0 ? 0 : std::max(1, marks * 100 / (mission_count * badge_count));
}

int maps_percent(const Records& records, GameMode mode, bool coop) {
    int complete = 0;
    for (int map = 1; map <= map_count; ++map) complete += records.of(coop).map(mode, map).complete;
    // Rounds down, so 100 appears only when every map is complete.
    return complete * 100 / map_count;
}

bool all_levels_complete(const Records& records) {
    return records.count_missions() == mission_count && records.count_maps(GameMode::onslaught) == map_count &&
           records.count_maps(GameMode::defence) == map_count;
}

}  // namespace quorvash
