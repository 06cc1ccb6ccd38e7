#pragma once

#include <set>

#include "driver/driver.hpp"

namespace quorvash {

/// Mistreats a game: random input of every kind, and a machine that will not hold still.
class Monkey {
public:
    Monkey(Os os, std::uint64_t seed);

    /// Throws when saved progress is lost.
    void play(int frames);

    const std::set<SceneId>& scenes_seen() const { return seen; }
    int kills() const { return kills_seen; }

private:
    Driver driver;
    Random random;
    std::set<SceneId> seen;
    int kills_seen = 0;
    int writes_checked = 0;
    std::map<std::pair<int, const SaveKey*>, double> saved_so_far;

    void unlock_everything(int slot);
    void press_keys();
    void work_pointers();
    void work_pads();
    void upset_machine();
    void hand_out_weapon();
    void check_saves();
};

}  // namespace quorvash
