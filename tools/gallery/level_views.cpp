#include "gallery/plans.hpp"
#include "gallery/subjects.hpp"
#include "gameplay/items/supples.hpp"

namespace quorvash {
namespace {

constexpr Pixels window{192, 192};
constexpr float cell = 32;
constexpr int frames_for_fires_to_rise = 20;

struct LevelView {
    SceneId level;
    Vec2 centre;      ///< In cells, as in the level's file.
    float cells = 5;  ///< Across.
};

// Each map keeps to one motif in all its levels, so that it is known at a glance.
constexpr auto views = [] {
    using enum SceneId;
    return std::to_array<LevelView>({
        // The facility: its landing pad.
        {mission_facility, {12, 3}, 5.5},
        {mission_facility_2, {26, 26}, 6},
        {onslaught_facility, {6.5, 5.5}, 6.5},
        {defence_facility, {23, 20}, 6.5},
        // Snow: pines and wrecks.
        {mission_snow, {11.5, 7}},
        {mission_snow_2, {20.5, 17}, 6.5},
        {onslaught_snow, {28.5, 26.5}, 7},
        {defence_snow, {29.5, 42.5}, 6.5},
        // The jungle: leaves and water.
        {mission_jungle, {10.5, 28}, 6},
        {mission_jungle_2, {22, 21}, 6},
        {onslaught_jungle, {26.5, 22.5}, 6},
        {defence_jungle, {22.5, 30.5}, 6},
        // The office: desks on parquet.
        {mission_office, {14, 14.7}, 4},
        {mission_office_2, {41, 8.3}, 4.2},
        {onslaught_office, {44, 4.3}, 4.5},
        {defence_office, {18.7, 3.9}, 3.5},
        // The desert: wrecks in the sand.
        {mission_desert, {27, 8.5}},
        {mission_desert_2, {11.2, 7.4}},
        {onslaught_desert, {44.8, 26}},
        {defence_desert, {37.5, 12.5}, 6},
        {survival_desert, {14.5, 25.8}, 5.5},
        // The farm: tractors and hay.
        {mission_farm, {22, 22.2}, 4},
        {mission_farm_2, {10.5, 53.8}},
        {onslaught_farm, {30.8, 19.5}, 4.5},
        {defence_farm, {29.2, 12.5}, 4},
        // The labs: pale tiles, and their tanks or the clinic's beds.
        {mission_labs, {19.5, 4.5}},
        {mission_labs_2, {29, 4}, 6},
        {onslaught_labs, {36, 21.5}, 4.5},
        {defence_labs, {18.5, 16.5}},
        // The beach: parasols by the surf.
        {mission_beach, {22.7, 12.7}},
        {mission_beach_2, {35.5, 7.5}},
        {onslaught_beach, {20.8, 21.7}},
        {defence_beach, {11.2, 11}, 5.5},
    });
}();

}  // namespace

void add_level_views(Gallery& gallery) {
    for (const LevelView& view : views) {
        const auto pose = [&](Driver& driver) {
            enter(driver, view.level);
            const Vec2 centre = (view.centre + 0.5f) * cell;
            Object& player = *driver.state().level.players[0].get();
            player.move_to(centre + view.cells * cell);
            driver.run(frames_for_fires_to_rise);
            look_down_on(driver, Rect::around(centre, Vec2{view.cells * cell}), window);
            player.visible = false;
            for (Supples& crate : driver.scene().all<Supples>())
                crate.visible = false;  // Its label is in one language.
        };
        gallery.photograph("level_views/" + scene_name(view.level), pose);
    }
}

}  // namespace quorvash
