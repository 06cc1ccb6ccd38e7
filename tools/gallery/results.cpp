/*
 * Photographs the results screen for each row of endings. The pose plays no real ending: it begins
 * the level, writes the outcome and the earlier record straight into the state, and then goes to
 * the gameover scene, which reads them.
 */
#include "gallery/editions.hpp"
#include "gallery/subjects.hpp"

namespace quorvash {
namespace {

struct Ending {
    const char* name;
    SceneId scene;
    Level level;
    MissionRecord before;
    bool coop = false;
};

// Rows leave out what keeps its default. In mission_slower the time of 754 is set against a best
// of 700.
const Ending endings[]{
    {"mission_first", SceneId::mission_facility, {.level_time = 61, .mission_complete = true}, {.gold = true}},
    {"mission_slower",
     SceneId::mission_labs_2,
     {.level_time = 754, .mission_complete = true, .not_hit = false},
     {.best_time = 700},
     true},
    {"mission_aborted", SceneId::mission_snow, {}, {.not_hit = true}},
    {"onslaught_dead", SceneId::onslaught_snow, {.score = 120, .player_died = true}},
    {"defence_lost", SceneId::defence_farm, {.score = 57, .supplies_destroyed = true}, {}, true},
};

}  // namespace

void add_results(Gallery& gallery) {
    for (const Ending& ending : endings) {
        photograph_editions(gallery, std::string{"results/"} + ending.name, [&](Arena& arena) {
            if (ending.coop) arena.with_partner();
            arena.begin(ending.scene);
            // Written after begin, as these values belong to the level it starts, and before
            // go_to, so that the results find them.
            arena.state().level = ending.level;
            arena.state().mission_record() = ending.before;
            arena.game().go_to(SceneId::gameover);
            arena.run(5);
        });
    }
}

}  // namespace quorvash
