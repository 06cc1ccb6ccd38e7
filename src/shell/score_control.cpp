#include "shell/score_control.hpp"

#include "engine/graphics/canvas.hpp"
#include "shell/game.hpp"
#include "shell/system.hpp"
#include "shell/ui/par_title.hpp"

namespace quorvash {
namespace {

/// How long a new scene keeps a resting pointer from taking the focus.
constexpr int settle_frames = 3;
/// A resumed device needs a moment before it can take the models again.
constexpr int rebuild_frames = 60;

constexpr double heart_pace = 0.333;
/// The pulse's rate from each moment on; one more moment puts it back to rest.
constexpr std::array heart_rates{0.7f, -0.7f, 0.f, -1.2f, 2.8f, -2.6f, 1.f, 0.f, 0.6f, -0.6f, 0.f};

constexpr float wind_step = 0.0025;

}  // namespace

ScoreControl::ScoreControl() : heart_rhythm{{0, 1, 2, 3, 3.5, 4.5, 5.5, 6, 7, 8, 9, 10}, 13} {}

void ScoreControl::on_create() {
    persistent = true;
    depth = std::numeric_limits<float>::lowest();
    state().play.weather = random().pick(weathers);
    state().devices.gp_sprites.fill(Image::spr_pad_plain);
    // The window opens fullscreen, so this is the 1 that the slot's setting is then held against. Were it to open
    // otherwise, a plain 1 would make a slot that asks for fullscreen look already served, and the loader would
    // leave the window as it was.
    state().options.window_fullscreen = prev_fullscreen = game().platform().window.fullscreen();
    load_models();
}

void ScoreControl::on_scene_start() {
    Menu& menu = state().menu;
    menu.is_menu = scene().any<ParTitle>();
    menu.gp_nav = {};
    menu.ok_to_switch_to_mouse = false;
    navigator.disarm_sticks();
    settle.start(settle_frames);
    // What a level wrote at its end, and what the results screen wrote when it opened, must not be lost.
    if (std::exchange(left_level, false)) saves().settle();
}

void ScoreControl::on_scene_end() {
    left_level = is_level(scene().id());
    state().play.room_randomizer = random().index(Play::variant_count);
    state().level.health_packs = 0;
}

void ScoreControl::begin_step() {
    if (game().snapshot().os_paused) {
        rebuild.start(rebuild_frames);
        saves().settle();  // The system may end a game that it has sent away.
    }
    saves().notice_failures();
    odd_step = !odd_step;
    if (state().menu.is_menu || paused()) {
        navigator.update(game());
    } else {
        state().menu.gp_nav = {};
    }
    if (odd_step) refresh_glyphs();
}

void ScoreControl::end_step() {
    if (!odd_step) game().input.refresh_devices();
    if (state().menu.is_menu) beat_heart();
    if (is_windowed_os(host())) save_fullscreen_change();
    if (!paused()) blow_wind();
}

void ScoreControl::draw_screen(Canvas& canvas) const {
    const bool on_splash = scene().id() == SceneId::intro_scene;
    if (host().android || state().devices.input_mode != InputMode::mouse) return;
    if (!state().menu.is_menu && !paused() && !on_splash) return;

    // The splash is measured in pixels, and everything else in units.
    const float side = on_splash ? scene().size.y * 0.05f : 24;
    canvas.stretched(Image::spr_pointer, Rect::at(input().pointer_position(), Vec2{side}));
}

void ScoreControl::on_settled() {
    state().menu.ok_to_switch_to_mouse = true;
    state().menu.went_back = false;
}

void ScoreControl::load_models() { game().models.load_models(game().platform().renderer); }

void ScoreControl::rebuild_models() {
    // Levels draw with the default shading under the pass-through shader, which a resumed device may have lost.
    if (!state().menu.is_menu) {
        use_passthrough_shader(game().platform().renderer, host());
        use_default_shading(game().platform().renderer, host());
    }
    load_models();
}

void ScoreControl::refresh_glyphs() {
    Devices& devices = state().devices;
    if (state().play.coop) {
        devices.gp_sprites = {input().gamepad_sprite(devices.gp_1), input().gamepad_sprite(devices.gp_2)};
    } else {
        devices.gp_sprites[0] = input().gamepad_sprite(devices.latest_gp);
    }
}

void ScoreControl::beat_heart() {
    float& heart_scale = state().menu.heart_scale;
    heart_rhythm.advance(heart_pace, [&](std::size_t moment) {
        if (moment < heart_rates.size()) {
            change_speed = heart_rates[moment];
        } else {
            heart_scale = Menu::resting_heart_scale;
        }
    });
    heart_scale += change_speed * heart_pace;
}

void ScoreControl::save_fullscreen_change() {
    const bool fullscreen = game().platform().window.fullscreen();
    if (fullscreen == prev_fullscreen) return;
    state().options.window_fullscreen = prev_fullscreen = fullscreen;
    saves().write_option(save_key::fullscreen, fullscreen);
}

void ScoreControl::blow_wind() {
    Vec2& sway = state().level.sway;
    const float stretch = sway.x - 1 + (wind_up ? wind_step : -wind_step);
    if (above(std::abs(stretch), Level::widest_sway)) wind_up = !wind_up;
    sway = Vec2{1} + Vec2{1, -1} * std::clamp(stretch, -Level::widest_sway, Level::widest_sway);
}

}  // namespace quorvash
