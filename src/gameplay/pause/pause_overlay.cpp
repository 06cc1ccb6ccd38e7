/*
 * Halts and resumes the scene around a menu of buttons, and moves on to the results when the level
 * is over. The object opens itself on creation as a briefing; after that, open makes the buttons
 * and close destroys them, while the help and controls pages only disable them. Each end_step
 * takes the first case that applies: a finished level fades out, a pause input opens the menu or
 * goes back, and a lost device or a halted system opens it.
 */
#include "gameplay/pause/pause_overlay.hpp"

#include "gameplay/pause/pause_drawing.hpp"
#include "gameplay/player/player.hpp"
#include "shell/game.hpp"

namespace quorvash {
namespace {

constexpr float first_button_y = 200;
constexpr double fade_step = 0.017;

/// These outlast the fade, and are heard out on the results screen.
constexpr Sound long_lines[]{Sound::snd_es_gameover_3, Sound::snd_es_mission_complete,
                             Sound::snd_es_objective_complete};

/// The overlay draws it, over its own veil.
class PauseButton final : public ParButton {
public:
    explicit PauseButton(std::function<void()> action) : action{std::move(action)} { visible = false; }

    void activate() override { action(); }

private:
    std::function<void()> action;
};

}  // namespace

// The button, the height of the column and the height of the title all rest on this answer, so
// they stay in agreement.
bool PauseOverlay::has_jukebox() const { return !briefing() && state().records.count_missions() == mission_count; }

// A briefing has the panel only for a mission that was completed before, on whatever difficulty.
bool PauseOverlay::has_mission_panel() const {
    return state().play.in_missions() && (!briefing() || state().mission_record().complete_on_any());
}

void PauseOverlay::on_create() {
    depth = depths::pause_overlay;
    open();
}

void PauseOverlay::open() {
    scene().paused = true;
    // The briefing leaves the sounds running, and close() makes the same distinction before it
    // resumes them.
    if (!briefing()) sounds().pause_all();
    set_cursor(CursorStyle::menu);

    // The column moves up to leave room for a long mission panel.
    float y = first_button_y;
    // With not_hit the column starts at 180 instead of 200, and the jukebox button raises it by
    // one more row.
    if (has_mission_panel())
        y -= (state().mission_record().not_hit ? 20 : 0) + (has_jukebox() ? ParButton::row_height : 0);

    // y is captured by reference, so each button lands one row below the last.
    const auto add_button = [&](std::string label, std::function<void()> action) -> ParButton& {
        ParButton& button = scene().create<PauseButton>({scene().views.screen_size().x / 2, y}, std::move(action));
        button.my_text = std::move(label);
        y += ParButton::row_height;
        return button;
    };
    btn_resume = add_button(resume_label(), [this] { resume_or_back(); });
    btn_resume->select_by_default();
    if (has_jukebox()) add_button(localised({"Hit Jukebox", "Pegar rocola"}), [this] { hit_jukebox(); });
    btn_help = add_button(localised({"View Help", "Ver ayuda"}), [this] { show_page(Page::help); });
    btn_controls = add_button(localised({"View Controls", "Ver controles"}), [this] { show_page(Page::controls); });
    if (!briefing()) add_button(localised({"Quit", "Salir"}), [this] { quit(); });
}

void PauseOverlay::remove_buttons() {
    for (ParButton& button : scene().all<ParButton>()) button.destroy();
}

std::string PauseOverlay::resume_label() const {
    if (shown_page != Page::buttons) return localised({"Back", "Volver"});
    return localised(briefing() ? Text{"Start", "Empezar"} : Text{"Resume", "Reanudar"});
}

void PauseOverlay::resume_or_back() {
    if (shown_page == Page::buttons) return close();
    // Chosen before show_page overwrites shown_page. The focus is set after it, since show_page
    // selects the resume button by default.
    const Handle<ParButton> opener = shown_page == Page::help ? btn_help : btn_controls;
    show_page(Page::buttons);
    opener->take_focus();
}

void PauseOverlay::close() {
    if (!state().options.floating_joys) player(0)->touch_controls.return_to_corners(scene().views.size);
    str_input_disconnect.clear();
    remove_buttons();
    if (!briefing()) sounds().resume_all();
    // This has to follow the test above, which still asks whether this was the briefing. Nothing
    // sets it again, so every later opening is the pause menu.
    startup_screen = false;
    scene().paused = false;
    set_cursor(CursorStyle::aiming);
}

void PauseOverlay::show_page(Page page) {
    shown_page = page;
    str_input_disconnect.clear();
    for (ParButton& button : scene().all<ParButton>()) {
        // On a page only the resume button still works, with its label changed. The others stay in
        // the scene, ready to be enabled on the way back.
        button.btn_disabled = page != Page::buttons && &button != btn_resume.get();
        button.btn_state = ButtonLook::idle;
    }
    btn_resume->my_text = resume_label();
    btn_resume->select_by_default();
}

void PauseOverlay::hit_jukebox() {
    sounds().play(Sound::snd_jukebox);
    sounds().stop_music();
    sounds().play_music();
}

void PauseOverlay::quit() {
    sounds().stop_all();
    state().level.player_died = state().level.supplies_destroyed = false;
    go_to(SceneId::gameover);
}

void PauseOverlay::end_step() {
    // Tested first, so that no pause input can open or close the menu once the level has ended.
    if (state().level.over()) return fade_out();
    if (pause_input()) return paused() ? resume_or_back() : open();
    // Devices are not looked at while the menu is open. One lost meanwhile, and still missing, is
    // told in the first step after closing.
    if (paused()) return;

    const bool os_paused = game().snapshot().os_paused;
    // On Windows the devices are not looked at while the system holds the game: a loss then is told on resuming.
    if (!os_paused || host().os != Os::windows) {
        // Set before the overlay opens, as the title shows it. A pause by the system alone leaves
        // it empty.
        if (const auto loss = device_watch.look(*this)) str_input_disconnect = localised(*loss);
    }
    if (os_paused || !str_input_disconnect.empty()) open();
}

bool PauseOverlay::pause_input() const {
    for (const int slot : input().pad_slots()) {
        if (!input().pad_button_released(slot, {PadControl::start, PadControl::select})) continue;
        // The pad that paused becomes the latest one, which is the pad that DeviceWatch checks
        // outside co-op.
        state().devices.latest_gp = slot;
        return true;
    }
    return input().key_released({Key::escape, Key::backspace, Key::pause, Key::m, Key::p}) ||
           input().android_key(AndroidKey::back).released || input().android_key(AndroidKey::menu).released;
}

void PauseOverlay::fade_out() {
    // A level can end under the open menu, whose buttons must not then work unseen.
    remove_buttons();
    // Steps of 0.017 reach 0.986 after 58 frames and are capped at 1 on the 59th; the scene
    // changes on the frame after that.
    if (my_fade < 1) {
        my_fade = std::min(1.0, my_fade + fade_step);
        return;
    }
    // Stopping everything would cut such a line short, so only the music and the heartbeat end
    // here.
    if (std::ranges::any_of(long_lines, [&](Sound line) { return sounds().is_playing(line); })) {
        sounds().stop_music();
        sounds().stop(Sound::snd_heart_beat);
    } else {
        sounds().stop_all();
    }
    go_to(SceneId::gameover);
}

void PauseOverlay::draw_screen(Canvas& canvas) const {
    if (paused()) draw_pause_overlay(canvas, *this);
}

}  // namespace quorvash
