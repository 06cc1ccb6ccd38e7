/*
 * Lets a scripted driver play the game on the real devices, and times its pictures, the gaps
 * between them and the entries into levels. Both kinds of fight go through start_fight and
 * play_last_wave, which plays the earlier waves untimed and then hands each frame to a callback
 * that shows and measures pictures. Fights are repeated until there are enough samples. A glFinish
 * ends each piece of work, since OpenGL calls may return before the device has done what they ask.
 */
#include "bench/rig.hpp"

#include <numeric>

#include <epoxy/gl.h>

#include "app/picture_clock.hpp"
#include "autoplay/bot/autopilot.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/items/powerups.hpp"

namespace quorvash {
namespace {

constexpr SceneId battlefield = SceneId::onslaught_farm;
constexpr int kills_before_last_wave = 300;
constexpr int kills_before_bomb = 350;
constexpr int most_idle_frames = 120 * frames_per_second;
constexpr int partners_pad = 0;

/// Enough for a 99th percentile. A lucky bomb ends a wave sooner, and then the level is played again. The fight and
/// its floor take turns of a second, so that both meet the same load on a busy machine.
constexpr int fewest_pictures = 2000;
constexpr int menu_frames = 10;
constexpr int entries = 3;

}  // namespace

Rig::Rig() {
    // The driver points into the desktop platform, which is declared before it in the class and so
    // outlives it.
    driver.real_renderer = &devices.renderer;
    driver.real_audio = &devices.audio;
    driver.real_files = &devices.files;
    if (devices.window.size() != driver.platform.window.size()) throw std::runtime_error{"the window has a wrong size"};
    driver.platform.input.plug_pad(partners_pad);

    driver.launch_at(SceneId::intro_scene);
    // The warm-up is over before anything is timed, so its cost falls into no figure.
    for (PictureClock clock{devices.window}; !desktop.warmed_up(); clock.next_picture()) play_frame();
    show_menu(SceneId::title);
}

FightTimes Rig::time_fight(Weather weather, bool coop) {
    FightTimes times;
    // Kept from one fight to the next, so a second may be made of the end of one and the start of
    // another. What is left over at the end has no mean: 2,010 pictures give 33 means and leave 30
    // pictures out.
    std::vector<double> second;
    const auto step_with_pictures = [&] {
        // The bot decides once for each call, so this returns only when the game has taken a step.
        // Pictures shown before that are the ones in between: if the first has no step and the
        // second has one, both go into the pictures and only the first into in_between.
        for (const std::int64_t steps = driver.game().steps_played(); driver.game().steps_played() == steps;) {
            const std::int64_t before = driver.game().steps_played();
            const double spent = times.pictures.time([&] {
                driver.present();
                glFinish();
            });
            if (driver.game().steps_played() == before) times.in_between.add(spent);
            second.push_back(spent);
            if (std::ssize(second) < pictures_per_second) continue;
            times.seconds.add(std::accumulate(second.begin(), second.end(), 0.0) / pictures_per_second);
            second.clear();
            // The floor gets as many samples as the fight, and the game takes no step while they
            // are drawn.
            for (int picture = 0; picture < pictures_per_second; ++picture) times.floor.time([&] { draw_lit_quad(); });
        }
    };
    driver.platform.clock.rate = pictures_per_second;
    while (times.pictures.count() < fewest_pictures) {
        start_fight(weather, coop);
        play_last_wave(step_with_pictures);
    }
    return times;
}

Timings Rig::pace_fight(Weather weather) {
    Timings gaps;
    PictureClock clock{devices.window};
    std::optional<std::chrono::steady_clock::time_point> last_shown;
    const auto step_with_pictures = [&] {
        for (const std::int64_t steps = driver.game().steps_played(); driver.game().steps_played() == steps;) {
            driver.game().show_picture(clock.next_picture());
            glFinish();
            const auto shown = std::chrono::steady_clock::now();
            // The first picture of a fight has none before it, so a fight of 700 pictures adds 699
            // gaps.
            if (last_shown) gaps.add(std::chrono::duration<double, std::milli>{shown - *last_shown}.count());
            last_shown = shown;
        }
    };
    while (gaps.count() < fewest_pictures) {
        start_fight(weather, /*coop=*/false);
        // Otherwise the menus and the earlier waves of the next fight would count as one very long
        // gap.
        last_shown.reset();
        play_last_wave(step_with_pictures);
    }
    return gaps;
}

void Rig::start_fight(Weather weather, bool coop) {
    show_menu(SceneId::level_select);
    // Written once the menu is up and before the level is entered, so that the level starts with
    // these choices. The pad is plugged in for every fight, and only these slots say whether a
    // partner uses it.
    State& state = driver.state();
    state.play.weather_selected = state.play.weather = weather;
    state.play.coop = coop;
    state.devices.gp_1 = coop ? Devices::keyboard_and_mouse : Devices::none;
    state.devices.gp_2 = coop ? partners_pad : Devices::none;
    enter(battlefield);
    driver.run(menu_frames).click("Start");
}

void Rig::play_last_wave(const std::function<void()>& step_with_pictures) {
    Autopilot pilot{driver, Autopilot::Aid::topped_up};
    const Level& level = driver.state().level;
    const auto play = [&](const std::function<void()>& run_game) {
        // Looked at before every frame, so that a bot that gets nowhere ends the program and does
        // not keep it running for ever.
        if (pilot.idle_frames() > most_idle_frames) throw std::runtime_error{"the bot is stuck"};
        pilot.play_frame(run_game);
    };

    // The earlier waves are drawn now and then, so that the renderer has met what it would have met by now.
    for (int frame = 0; level.score < kills_before_last_wave || !level.wave_started; ++frame) {
        // These steps are not timed. The loop goes on past 300 kills until a wave has started, so
        // that the measuring does not begin in a lull.
        play([&] { driver.run(); });
        if (frame % frames_per_second == 0) driver.draw();
    }

    for (bool bombed = false; !level.over();) {
        // The exchange is reached only from 350 kills on. It gives false the first time and true
        // from then on, so each fight gets one bomb.
        if (level.score >= kills_before_bomb && !std::exchange(bombed, true))
            driver.scene().create<PowerupBomb>(level.players[0]->position());
        play(step_with_pictures);
    }
    // A fight that was lost, or that ended without turrets, is other work than the one to be
    // measured, so it gives no figures at all.
    if (!level.mission_complete || !driver.scene().any<ParTurret>())
        throw std::runtime_error{"the fight was not won with turrets"};
}

Timings Rig::time_entering(SceneId level) {
    Timings timings;
    for (int entry = 0; entry < entries; ++entry) {
        // Outside the timing. Its frames end with glFinish, so no drawing of the menu is left over
        // to be counted as part of the entry.
        show_menu(SceneId::level_select);
        timings.time([&] { enter(level); });
    }
    return timings;
}

void Rig::play_frame() {
    driver.run().draw();
    glFinish();
}

/// The ground of a level at night with nothing on it, and no depth test.
void Rig::draw_lit_quad() {
    // 10 to 5.625 is 16 to 9, so the tiles are square in a window of 1280 by 720.
    constexpr Rect tiles{0, 0, 10, 5.625};
    Mesh quad;
    add_floor(quad, {-1, -1, 1, 1}, 0, tiles);
    Renderer& renderer = devices.renderer;
    renderer.begin_frame();
    renderer.begin_pass(
        {.port = Rect::at({}, devices.window.size()), .lights = {.sources = {Light::point({0, 0, 1}, 2, white)}}});
    renderer.draw_triangles(quad, Image::txt_grass, {.lighting = true, .repeat = true});
    renderer.end_frame();
    glFinish();
}

void Rig::show_menu(SceneId menu) {
    driver.jump_to(menu);
    for (int frame = 0; frame < menu_frames; ++frame) play_frame();
}

void Rig::enter(SceneId level) {
    // This run and the frame after it both belong to the time of an entry.
    driver.head_for(level).run();
    play_frame();
}

}  // namespace quorvash
