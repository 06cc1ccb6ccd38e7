/*
 * Drives the game from launch to the main menu, and then through one run after another. The
 * constructor prepares a slot and gets to the main menu; play() enters a level from there, lets
 * the autopilot fight, and returns to the same menu, so the next run can begin. Each change of
 * scene is awaited, and one that does not come in time throws. Clicks depend on the screen that is
 * showing, so their order matters.
 */
#include "autoplay/sitting.hpp"

#include <fmt/core.h>

#include "autoplay/bot/sight.hpp"
#include "gameplay/enemies/mother_zombie.hpp"
#include "gameplay/enemies/zombie_bomb.hpp"
#include "levels/checks/findings.hpp"
#include "menus/coop/device_panel.hpp"
#include "menus/levels/btn_map.hpp"
#include "menus/levels/check_buttons.hpp"

namespace quorvash {

namespace {

constexpr int minute = 60 * frames_per_second;
// For survival this is the goal, not just a limit: lasting 20 minutes is what counts as finishing.
constexpr int survival_frames = 20 * minute;
constexpr int most_frames = 60 * minute;
constexpr int most_idle_frames = 2 * minute;
constexpr int most_frames_to_a_scene = 300;
constexpr int most_enemies_listed = 8;
constexpr int partners_pad = 0;

// The text is also the caption that enter() clicks, so it has to match the menu. The labels are
// indexed by the value of GameMode and must keep its order.
std::string mode_label(const Run& run) {
    constexpr const char* labels[]{"Missions", "Onslaught", "Defense"};
    const LevelKind kind = level_kind(run.level);
    return std::string{kind.survival_mode ? "Survival" : labels[static_cast<int>(kind.game_mode)]} +
           (run.coop ? " Co-op" : "");
}

template <class Button>
void click_nth(Driver& driver, int index) {
    // The index counts from 0 in scene order and is not checked, so it must be below the number of
    // such buttons.
    driver.click((*std::ranges::next(driver.scene().all<Button>().begin(), index)).position());
}

std::string whereabouts(Scene& scene) {
    std::string text;
    for (const Player& player : scene.all<Player>()) {
        text += fmt::format("; player {} at {}{}", player.index() + 1, cell_text(player.position()),
                            player.arsenal.current() == Weapon::none ? ", unarmed" : "");
    }
    text += fmt::format("; {} left:", scene.count<ParEnemy>());
    for (int listed = 0; const ParEnemy& enemy : scene.all<ParEnemy>()) {
        // The ninth enemy cuts the list short; the full number is already in the text.
        if (++listed > most_enemies_listed) return text + " ...";
        const char* kind = is<MotherZombie>(enemy) ? "mother " : is<ZombieBomb>(enemy) ? "cocoon " : "";
        text += fmt::format(" {}{}", kind, cell_text(enemy.position()));
    }
    return text;
}

// Meant for a run that did not finish. Death and lost supplies come before the idle check, so a
// pilot who was also idle is not reported as stuck.
const char* failure(const Level& level, const Autopilot& pilot) {
    if (level.player_died) return "DIED";
    if (level.supplies_destroyed) return "SUPPLIES LOST";
    return pilot.idle_frames() >= most_idle_frames ? "STUCK" : "OUT OF TIME";
}

Outcome fight(Driver& driver, const Run& run) {
    const Level& level = driver.state().level;
    const bool survival = driver.state().play.survival_mode;
    const int limit = survival ? survival_frames : most_frames;
    Autopilot pilot{driver, run.aid};
    int frames = 0;
    // Stops at the frame limit, at the level's end, or after two minutes in which the pilot has
    // been idle.
    for (; frames < limit && !level.over() && pilot.idle_frames() < most_idle_frames; ++frames) pilot.play_frame();
    // A survival level that ends on the very last frame is still a loss, hence the second test.
    const bool finished = survival ? frames == limit && !level.over() : level.mission_complete;
    return {.run = run,
            .finished = finished,
            .ending = finished ? "finished" : failure(level, pilot) + whereabouts(driver.scene()),
            .seconds = level.level_time,
            .kills = level.score,
            .damage = pilot.damage()};
}

}  // namespace

Sitting::Sitting(Slot slot, std::uint64_t seed) : driver{Os::gnu_linux, seed} {
    // The save is written before the launch, so that "Save File: 1" is there to be clicked.
    if (slot == Slot::all_unlocked) unlock_all();
    driver.launch();
    await(SceneId::language);
    driver.click("English");
    await(SceneId::title);
    driver.click("Start");
    if (slot == Slot::fresh) {
        driver.click("Create Save File").click("Finish");
    } else {
        driver.click("Save File: 1");
    }
    await(SceneId::main_menu);
}

void Sitting::unlock_all() {
    const auto set = [&](const SaveKey& key) { driver.store(slot_file_name(1), key, 1); };
    set(save_key::valid_check);
    for (int mission = 1; mission <= mission_count; ++mission) {
        // Missions are marked complete at one difficulty, alone and in co-op; the maps below are
        // marked for solo play.
        for (const bool coop : {false, true}) set(save_key::mission_complete(Difficulty::easy_street, mission, coop));
    }
    for (int map = 1; map <= map_count; ++map) {
        for (const GameMode mode : {GameMode::onslaught, GameMode::defence})
            set(save_key::map_complete(mode, map, false));
    }
}

Outcome Sitting::play(const Run& run) {
    enter(run);
    Outcome outcome = fight(driver, run);
    leave();
    return outcome;
}

bool Sitting::sees_jukebox() {
    enter({.level = SceneId::mission_facility});
    // The button is looked up while the pause menu is open. The second Escape closes it again,
    // because leave() begins with an Escape of its own to open it.
    const bool seen = driver.tap(Key::escape).button("Hit Jukebox") != nullptr;
    driver.tap(Key::escape);
    leave();
    return seen;
}

void Sitting::enter(const Run& run) {
    const LevelKind kind = level_kind(run.level);
    driver.variant = run.variant;
    driver.click(mode_label(run));
    if (run.coop) claim_devices();
    if (run.is_mission()) click_nth<BtnDifficulty>(driver, static_cast<int>(run.difficulty));
    // Maps are numbered from 1 and buttons from 0. Survival has no map to choose, so the step is
    // skipped.
    if (!kind.survival_mode) click_nth<BtnMap>(driver, kind.map - 1);
    await(run.level);
    driver.click("Start");
}

void Sitting::claim_devices() {
    // Several co-op runs may share a sitting, so the pad is plugged in once, and below a device is
    // claimed just for a player who has none.
    if (!driver.game().input.pad_connected(partners_pad)) driver.platform.input.plug_pad(partners_pad);
    await(SceneId::mp_setup_scene);
    if (driver.state().devices.gp_1 == Devices::none) driver.tap(Key::q);
    if (driver.state().devices.gp_2 == Devices::none) driver.tap(partners_pad, claim_buttons[1]);
    driver.click("Start");
}

void Sitting::leave() {
    // A level that is over moves on to the game-over scene without help; one still going, as after
    // a timeout, has to be quit from the pause menu.
    if (!driver.state().level.over()) driver.run().tap(Key::escape).click("Quit");
    await(SceneId::gameover);
    driver.click("Exit");
    // Goes back through at most two screens, as the depth varies. If that does not reach the main
    // menu, the await() below throws.
    for (int screen = 0; screen < 2 && driver.scene().id() != SceneId::main_menu; ++screen) driver.click("Back");
    await(SceneId::main_menu);
}

void Sitting::await(SceneId scene) {
    constexpr int settling_frames = 5;
    // Waits up to 300 frames for the scene, then runs five more so that it can settle before the
    // next click. In runs on their own slot, the exception ends up as an "ERROR" outcome.
    if (!driver.run_until([&] { return driver.scene().id() == scene; }, most_frames_to_a_scene)) {
        throw std::runtime_error{
            fmt::format("expected {}, but is in {}", scene_name(scene), scene_name(driver.scene().id()))};
    }
    driver.run(settling_frames);
}

}  // namespace quorvash
