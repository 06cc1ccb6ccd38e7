#pragma once

#include "autoplay/run.hpp"

namespace quorvash {

struct Programme {
    std::vector<SceneId> levels;
    int runs = 0;  ///< Of each level; 0 leaves it to the kind of programme.
    int threads = 3;
    bool coop = false;
    bool verbose = false;  ///< Unaided runs get a row each, too.
};

// Each prints as it goes, and is true when every run finished.

/// The whole game on one new slot, aided, down to what it unlocks.
bool play_campaign();
/// Aided, each run on a slot of its own. Unless the programme says otherwise, a mission is played in every variant.
bool play_aided(const Programme& programme);
/// At every difficulty. A loss is a finding here, and no failure.
void play_unaided(const Programme& programme);

}  // namespace quorvash
