/*
 * Keeps the rules of a running level: when a wave ends, when an intermission starts, when a turret
 * unlocks and when the level is won. begin_step sets the zombies' speed and tests for the win,
 * step handles the intermission, unlocks, awards and heartbeat, and end_step moves the warning's
 * pulse and holds the pointer. The wave_started flag links the parts: trigger_wave_end clears it
 * at a set score, step waits for the last zombie before it starts the timer, and the timer sets
 * the flag again.
 */
#include "gameplay/hud/hud.hpp"

#include "gameplay/camera/cam.hpp"
#include "gameplay/enemies/mother_zombie.hpp"
#include "gameplay/enemies/par_zombie.hpp"
#include "gameplay/enemies/zombie_bomb.hpp"
#include "gameplay/hud/hud_drawing.hpp"
#include "shell/game.hpp"
#include "shell/saves/progress.hpp"

namespace quorvash {
namespace {

constexpr int wave_ends[]{75, 150, 225, 300};
constexpr int kills_to_win = 400;
constexpr int kills_to_win_survival = 999999;
constexpr int intermission_frames = 390;

// An unlock asks for no more than this, so a tiny shortfall in the summed charges doesn't hold it
// back.
constexpr double as_good_as_full = 99.9;
constexpr double one_shot_charge = 2.75;
constexpr int skulls_for_award = 20;

/// A fixed camera never shows the corners that a turning one swings into view.
constexpr float fixed_draw_distance = 410;
constexpr float turning_draw_distance = 520;

}  // namespace

bool Hud::more_zombies_due() const {
    return state().level.score < (state().play.survival_mode ? kills_to_win_survival : kills_to_win);
}

// While one_shot is on, a hit in defence adds 2.75 * 2 = 5.5, so an empty bar needs 19 hits;
// elsewhere it adds 4.125, which takes 25. Once all turrets are unlocked the bars no longer
// change.
void Hud::charge_bar(Weapon weapon) {
    if (turret >= most_turrets) return;
    const double turret_bar_multiplier = state().play.in_defence() ? 2 : 1.5;
    bars[row_of(weapon)] += (state().level.one_shot ? one_shot_charge : kind_of(weapon).charge) * turret_bar_multiplier;
}

void Hud::fill_bar(Weapon weapon) {
    if (turret < most_turrets) bars[row_of(weapon)] = full_bar;
}

void Hud::trigger_wave_end() {
    Level& level = state().level;
    // The score must equal an entry exactly, so the call has to follow each kill or a wave's end
    // can be missed.
    if (!state().play.in_missions() && std::ranges::count(wave_ends, level.score) > 0) level.wave_started = false;
}

void Hud::on_create() {
    depth = depths::hud;
    enemies_at_start = scene().count<ParEnemy>();

    Level& level = state().level;
    level.not_hit = level.wave_started = true;
    level.supplies_under_attack = level.mission_complete = level.player_died = level.supplies_destroyed = false;
    level.level_time = 0;

    fit_views_to_window(state().play.player_count());
}

void Hud::begin_step() {
    state().level.draw_distance = state().play.coop || cam().rotating() ? turning_draw_distance : fixed_draw_distance;
    zombie_speed = ramped_zombie_speed();
    // The flag lets the win happen once; without it the announcement would repeat every frame.
    if (!state().level.mission_complete && level_cleared()) complete_level();
}

/// A cap takes hold the frame after the ramp has reached it.
float Hud::ramped_zombie_speed() const {
    const Play& play = state().play;
    const int score = state().level.score;
    if (play.in_missions()) {
        const int steps = score / 20;
        const float cap = (4 + play.map / 35.f) * 2 - 1;
        // For map 7 the cap is 4.2 * 2 - 1 = 7.4. Once it has been returned, the next frame finds
        // zombie_speed above 7.38 and returns it again.
        return zombie_speed > cap - 0.02f ? cap : steps + 0.9f + static_cast<int>(play.difficulty) + play.map / 8.f;
    }

    // A score of 75 gives a ramp of 4, which is 1.68 in defence. Outside defence a score of 100
    // gives 5 for one frame, then 4.25.
    constexpr float cap = 4.25;
    const int ramp = score / 25 + 1;
    if (play.in_defence()) return std::min<float>(ramp, cap) * 0.42f * (play.coop ? 0.97f : 1);
    return zombie_speed >= cap ? cap : ramp;
}

/// A bomb is a mission's own foe: in the other modes it may outlast the waves without holding up the win.
bool Hud::level_cleared() const {
    const Play& play = state().play;
    const int score = state().level.score;
    const bool bombs_done = play.in_missions() && !scene().any<ZombieBomb>();
    return (!play.survival_mode || score >= kills_to_win_survival) && (score >= kills_to_win || bombs_done) &&
           !scene().any<ParZombie>() && !scene().any<MotherZombie>();
}

void Hud::complete_level() {
    state().level.mission_complete = true;
    state().level.player_died = false;
    scene().paused = true;
    sounds().announce(state().play.in_missions() ? voice::mission_complete : voice::objective_complete);
}

void Hud::step() {
    turret_underfoot = {};
    // wave_started stays false until the timer ends, so running() is what keeps the gong and the
    // timer from starting anew each frame.
    if (!state().level.wave_started && !intermission.running() && !scene().any<ParZombie>()) {
        sounds().play(Sound::snd_gong);
        intermission.start(intermission_frames);
    }
    if (turret < most_turrets && above(std::ranges::min(bars), as_good_as_full)) unlock_turret();
    give_award_once(Award::four_turrets, turret == most_turrets);
    give_award_once(Award::skulls_20, skulls >= skulls_for_award);
    tend_heartbeat();
}

void Hud::unlock_turret() {
    ++turret;
    // All bars start again from zero, and charge above the full mark is lost.
    bars = {};
    sounds().announce(voice::turret_unlock);
}

void Hud::give_award_once(Award award, bool earned) {
    if (earned && !state().records.has(award)) record_award(game(), award);
}

void Hud::tend_heartbeat() {
    const bool failing = std::ranges::min(state().level.health) <= low_health;
    // The sound is touched only when the state changes, at the moment the lowest health crosses
    // the limit.
    if (failing == heart) return;
    heart = failing;
    if (heart) {
        sounds().play_unless_playing(Sound::snd_heart_beat, {.loop = true});
    } else {
        sounds().stop(Sound::snd_heart_beat);
    }
}

void Hud::end_step() {
    // The pulse swings between about 1 and 1.5, some 25 frames each way.
    if (above(pulse, 1.5)) pulse_way = -1;
    if (below(pulse, 1)) pulse_way = 1;
    pulse += 0.02f * pulse_way;

    fit_views_to_window(state().play.player_count());
    if (!paused() && state().play.coop && shows_crosshair(*this)) keep_pointer_in_first_view();
}

void Hud::keep_pointer_in_first_view() {
    if (host().os != Os::windows && host().os != Os::gnu_linux) return;
    Window& window = game().platform().window;
    // In a window 1280 wide the seam is at 640, so a pointer at 700 goes back to 640 at the same
    // height.
    const float seam = window.size().x / 2.f;
    const Vec2 pointer = input().pointer().pixel;
    if (pointer.x > seam) window.move_pointer({seam, pointer.y});
}

void Hud::draw_screen(Canvas& canvas) const {
    if (!paused()) draw_hud(canvas, *this);
}

}  // namespace quorvash
