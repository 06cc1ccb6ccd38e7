/*
 * Shows the splash from under a fading black shade, plays the company line and the music, and
 * moves on to the title scene. Intro::on_scene_start sets the timers that drive this: on_appear
 * brings up the splash or turns off to the language scene, allow_skip sets can_skip, and
 * on_fade_out makes the shade return. A finished fade and the player's input both end in skip,
 * which does nothing until can_skip is set.
 */
#include "shell/intro.hpp"

#include "engine/graphics/canvas.hpp"
#include "shell/game.hpp"
#include "shell/saves/progress.hpp"
#include "shell/screen_shape.hpp"

namespace quorvash {
namespace {

constexpr int hidden_frames = 2;
constexpr int shown_frames = 160;
// Long enough for the company line to be heard out.
constexpr int unskippable_frames_english = 66;
constexpr int unskippable_frames_spanish = 81;

constexpr double fade_in_step = 0.012;
constexpr double fade_out_step = 0.1;
constexpr float backdrop_opacity = 0.34;
/// The window's shorter side, in the splash image's units: it fills 0.58 of it.
constexpr float splash_span = 480;

// Whatever is not about -1 counts as a choice, split at 0.5: 0 gives English and 1 gives Spanish.
Language language_from(double stored) {
    if (about(stored, -1)) return Language::not_chosen;
    return stored > 0.5 ? Language::spanish : Language::english;
}

}  // namespace

void Intro::on_game_start() {
    const SaveFile& settings = saves().open_savefile(settings_file_name);
    // load_savefile opens the slot named here, and apply_fullscreen needs the options it reads, so
    // these steps cannot change places.
    state().slots.user = settings.whole(save_key::last_save);
    game().set_language(language_from(settings.number(save_key::language)));
    load_savefile(game());

    // A Linux window manager ignores a switch that comes before it has shown the window.
    if (host().os == Os::gnu_linux) {
        switch_window.start(1);
    } else {
        apply_fullscreen(game());
    }
}

void Intro::on_scene_start() {
    visible = false;
    expect(Image::spr_backdrop);
    expect(Image::spr_title_logo);
    set_sprite(Image::spr_splash);
    frame_speed = 0.2;
    appear.start(hidden_frames);
    allow_skip.start(state().is_spanish() ? unskippable_frames_spanish : unskippable_frames_english);
    fade_out.start(shown_frames);
}

void Intro::step() {
    scene().size = scene().views.size = game().platform().window.size();
    // Starts at 1 and loses 0.012 a step, so the shade is gone after 84 steps. on_fade_out
    // restarts it at 0.1, and about nine steps later it is full again.
    shade_alpha = std::clamp(shade_alpha + (fading_in ? -fade_in_step : fade_out_step), 0.0, 1.0);
    if (!fading_in && at_least(shade_alpha, 1)) skip();
}

void Intro::end_step() {
    if (skip_asked()) skip();
}

void Intro::draw(Canvas& canvas) const {
    const Vec2 size = scene().size;
    // A window wider than widest_view has the backdrop's width held back, and one narrower than
    // narrowest_screen its height.
    const Vec2 backdrop{std::min(size.x, size.y * widest_view), std::min(size.y, size.x / narrowest_screen)};
    canvas.stretched(Image::spr_backdrop, Rect::around(size / 2.f, backdrop).grown(2), white.faded(backdrop_opacity));
    // A window of 1280 by 720 gives 720 / 480, a scale of 1.5.
    canvas.sprite(sprite(), size / 2.f, {.frame = frame(), .scale = std::min(size.x, size.y) / splash_span});
    if (shade_alpha > 0) canvas.rectangle(Rect::at({}, size).grown(2), black.faded(shade_alpha));
}

void Intro::on_appear() {
    if (state().language == Language::not_chosen) {
        go_to(SceneId::language);
        return;
    }
    visible = true;
    sounds().say(voice::company);
    sounds().play_music();
}

void Intro::on_fade_out() {
    shade_alpha = fade_out_step;
    fading_in = false;
}

void Intro::on_switch_window() { apply_fullscreen(game()); }

/// Also notes the device, even while it is too early to skip.
bool Intro::skip_asked() const {
    using enum PadControl;
    Devices& devices = state().devices;
    const bool clicked = input().pointer().left.released || input().pointer().right.released;
    const bool typed = input().key_released({Key::enter, Key::space, Key::z, Key::x, Key::backspace, Key::escape});
    const bool by_pad = std::ranges::any_of(input().pad_slots(), [&](int slot) {
        return input().pad_button_released(slot, {face1, face2, start, select});
    });
    // The pad is noted last, so it wins over a click or a key in the same frame.
    if (clicked) devices.set_input_mode_touch_or_mouse();
    if (typed) devices.input_mode = InputMode::keys;
    if (by_pad) devices.input_mode = InputMode::gamepad;
    return clicked || typed || by_pad;
}

void Intro::skip() {
    if (!can_skip) return;
    go_to(SceneId::title);
    sounds().dialog_stop();
    sounds().play(Sound::snd_en_game_intro);
}

Layout intro_layout() {
    Layout layout;
    layout.place<Intro>();
    return layout;
}

}  // namespace quorvash
