/*
 * Photographs what lies over a level: briefings, pause menus, help pages and the banners that end
 * a level. The poses here start from in_snow, which gives them the same scenery, then chain calls
 * on the Arena to reach the wanted page. photograph_editions takes each pose and turns it into
 * pictures.
 */
#include "gallery/editions.hpp"
#include "gallery/showground.hpp"
#include "gallery/subjects.hpp"

namespace quorvash {
namespace {

constexpr int pad = 0;
constexpr SceneId mission = SceneId::mission_labs_2;  // The longest name.
constexpr Text view_help{"View Help", "Ver ayuda"};
constexpr Text view_controls{"View Controls", "Ver controles"};

// Yard 4 is the snowy one, with its centre at (320, 960). Returning the arena lets the poses go on
// in one chain.
Arena& in_snow(Arena& arena) { return arena.set_in(showground_scenery(), showground_yards[4].centre); }

// Fills the records that the current coop setting selects, so a partner has to join before this is
// called.
void complete_every_mission(Arena& arena) {
    for (MissionRecord& record : arena.state().records.of(arena.state().play.coop).missions) {
        record = {.complete = {true}, .gold = true, .not_hit = true, .best_time = 83};
    }
}

void add_pause_menus(Gallery& gallery) {
    const auto add = [&](const std::string& name, const std::function<void(Arena&)>& pose, Os os = Os::gnu_linux) {
        photograph_editions(gallery, "overlay/" + name, pose, os);
    };
    add("briefing", [](Arena& arena) { in_snow(arena).brief(SceneId::survival_desert); });
    add("briefing_again", [](Arena& arena) {
        complete_every_mission(in_snow(arena).brief(mission));
        // The briefing was already open when the records changed, so the mission is entered again
        // to open with them.
        arena.jump_to(mission);
    });
    add("pause", [](Arena& arena) { in_snow(arena).begin(mission).tap(Key::escape); });
    add("pause_fullest", [](Arena& arena) {
        complete_every_mission(in_snow(arena).with_partner().begin(mission));
        // No key is tapped here: the pad is pulled out after two frames of play, and two more
        // frames follow before the picture.
        arena.run(2).platform.input.unplug_pad(pad);
        arena.run(2);
    });
    // The button is looked up by its text in the arena's own language, so the same pose works in
    // Spanish too.
    add("help", [](Arena& arena) { in_snow(arena).brief(SceneId::defence_snow).click(view_help.in(arena.language)); });
    add("controls_coop",
        [](Arena& arena) { in_snow(arena).with_partner().brief(mission).click(view_controls.in(arena.language)); });
    const auto controls = [](Arena& arena) { in_snow(arena).brief(mission).click(view_controls.in(arena.language)); };
    add("controls", controls);
    add("controls_touch", controls, Os::android);
}

void add_banners(Gallery& gallery) {
    // Pairs a picture's name with the member of Level to set, so one pose serves all three
    // outcomes.
    for (const auto& [name, outcome] : {std::pair{"complete", &Level::mission_complete},
                                        {"dead", &Level::player_died},
                                        {"supplies", &Level::supplies_destroyed}}) {
        photograph_editions(gallery, std::string{"overlay/banner_"} + name, [outcome = outcome](Arena& arena) {
            in_snow(arena).begin(SceneId::defence_snow).state().level.*outcome = true;
            // The outcome is set and the scene paused before a frame runs, so the ten frames start
            // with both in force.
            arena.scene().paused = true;
            arena.run(10);
        });
    }
}

}  // namespace

void add_overlay(Gallery& gallery) {
    add_pause_menus(gallery);
    add_banners(gallery);
}

}  // namespace quorvash
