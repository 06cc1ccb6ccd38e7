#pragma once

#include <array>

#include "shell/saves/records.hpp"

namespace quorvash {

constexpr int badge_count = 7;

/// Which of a mission's badges are earned, in the order of the badge sheet.
std::array<bool, badge_count> mission_badges(const Records& records, int mission, bool coop);

/// Of every badge of every mission. The first badge already shows as 1.
int missions_percent(const Records& records, bool coop);
int maps_percent(const Records& records, GameMode mode, bool coop);

/// Alone or in co-op. It is what unlocks Survival.
bool all_levels_complete(const Records& records);

}  // namespace quorvash
