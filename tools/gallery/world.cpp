/*
 * Photographs the showground in each weather, yard by yard, then with a turned camera and with a
 * split screen, and once as a plan. enter_showground puts the map in place of a real level and
 * starts it with the wanted weather and players. visit then moves a player to a yard and adds
 * zombies just before the picture.
 */
#include <fmt/core.h>

#include "gallery/gallery.hpp"
#include "gallery/plans.hpp"
#include "gallery/showground.hpp"
#include "gallery/subjects.hpp"

namespace quorvash {
namespace {

constexpr int frames_to_catch_fire = 30;
constexpr int pad = 0;

void enter_showground(Driver& driver, Weather weather, bool coop = false) {
    constexpr SceneId level = SceneId::onslaught_facility;
    driver.stand_ins[level] = showground();
    // The menu is launched first so that there is a state to fill in before the level starts.
    driver.launch_at(SceneId::main_menu);
    State& state = driver.state();
    state.play.weather_selected = state.play.weather = weather;
    state.play.coop = coop;
    if (coop) {
        // The pad is plugged in before it is assigned to the second player; the first keeps
        // keyboard and mouse.
        driver.platform.input.plug_pad(pad);
        state.devices.gp_1 = Devices::keyboard_and_mouse;
        state.devices.gp_2 = pad;
    }
    leave_briefing(driver.jump_to(level));
}

void visit(Driver& driver, const ShowgroundYard& yard, int player = 0) {
    driver.state().level.players.at(player)->move_to(yard.centre);
    // The wait comes before the zombies are made, so they do not use these 30 frames to leave
    // their distances.
    driver.run(frames_to_catch_fire);
    // Enemies near and far, to show what the weather hides.
    for (const float distance : {70.f, 150.f, 230.f, 300.f}) {
        driver.scene().create("zombie", yard.centre - Vec2{distance, 0});
    }
    driver.run();
}

/// A player who aims with a pad takes the camera round with him.
void turn_with_pad(Driver& driver) {
    constexpr int turning_frames = 10;
    driver.tap(pad, PadControl::shoulder_r);
    // The stick goes back to 0 after ten frames, or the camera would keep turning while visit
    // runs.
    driver.push(pad, PadControl::axis_rh, 1).run(turning_frames).push(pad, PadControl::axis_rh, 0);
}

void add_weather(Gallery& gallery, Weather weather) {
    const auto name = [&](std::string_view view) {
        // The weather's number picks its name, so weather_names must keep the order of the enum.
        // Number 0 and "beach" give "world/midday_beach".
        return fmt::format("world/{}_{}", weather_names.at(static_cast<int>(weather)), view);
    };
    for (const ShowgroundYard& yard : showground_yards) {
        gallery.photograph(name(yard.name), [&](Driver& driver) {
            enter_showground(driver, weather);
            visit(driver, yard);
        });
    }
    gallery.photograph(name("turning"), [&](Driver& driver) {
        driver.platform.input.plug_pad(pad);
        enter_showground(driver, weather);
        turn_with_pad(driver);
        visit(driver, showground_yards[0]);
    });
    gallery.photograph(name("split"), [&](Driver& driver) {
        enter_showground(driver, weather, /*coop=*/true);
        turn_with_pad(driver);
        // Player 1 is the second player, who holds the pad that has just turned the camera.
        visit(driver, showground_yards[1], 1);
    });
}

}  // namespace

void add_world(Gallery& gallery) {
    gallery.photograph("world/plan", [](Driver& driver) {
        enter_showground(driver, Weather::midday);
        pose_as_plan(driver);
    });
    for (const Weather weather : weathers) add_weather(gallery, weather);
}

}  // namespace quorvash
