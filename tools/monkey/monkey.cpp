/*
 * Plays a game with random input on an unsteady machine, and throws when a stored slot no longer
 * decodes or its progress falls back. Each turn of play first changes keys, pointers, pads,
 * machine and weapons through the driver, then runs the driver once, and afterwards compares the
 * stored slots with what saved_so_far remembers of them. The choices come from one seeded random,
 * so a draw added or dropped anywhere shifts those that follow it.
 */
#include "monkey/monkey.hpp"

#include <fmt/core.h>

#include "gameplay/player/player.hpp"
#include "shell/ui/par_button.hpp"

namespace quorvash {
namespace {

constexpr int pad_slots = 6;
constexpr int frames_between_pictures = 8;

constexpr Key playing_keys[]{Key::w,       Key::a,       Key::s,       Key::d,       Key::up,     Key::down, Key::left,
                             Key::right,   Key::enter,   Key::x,       Key::c,       Key::v,      Key::q,    Key::e,
                             Key::digit_1, Key::digit_2, Key::digit_3, Key::digit_4, Key::digit_5};
constexpr Pixels window_sizes[]{{1, 1},      {1, 2000},   {2000, 1},    {320, 200},
                                {1024, 768}, {1280, 720}, {1280, 1024}, {5120, 1440}};

/// What only ever grows in a slot that is not deleted.
const SaveKey* const growing_keys[]{&save_key::valid_check, &save_key::kills, &save_key::kills_alone,
                                    &save_key::play_time, &save_key::coop_plays};

/// These lead out of wherever the game is. Used as often as the others, they would keep it from getting anywhere.
bool is_way_out(PadControl control) {
    return control == PadControl::start || control == PadControl::select || control == PadControl::face2;
}

}  // namespace

// The inverted seed keeps these draws from repeating the driver's, which starts from the seed
// itself. Slots and pads are in place before launch.
Monkey::Monkey(Os os, std::uint64_t seed) : driver{os, seed}, random{~seed} {
    driver.platform.host.raw_pad_numbering = random.chance(0.5);
    driver.platform.host.store_touchscreen = random.chance(0.5);
    for (int slot = 1; slot < slot_count; ++slot) {
        // Every third slot gets no file here, so a run has both new and unlocked slots to meet.
        if (slot % 3 != 0) unlock_everything(slot);
    }
    for (int slot = 0; slot < 2; ++slot) driver.platform.input.plug_pad(slot);
    driver.launch();
}

// Puts an encoded file straight into the stored files, without the game's own saving. Missions are
// marked complete on easy_street alone, other modes by map, each both solo and coop.
void Monkey::unlock_everything(int slot) {
    SaveFile file;
    file.write_number(save_key::valid_check, 1);
    for (const SceneId level : all_levels()) {
        const auto [mode, map, survival] = level_kind(level);
        for (const bool coop : {false, true}) {
            file.write_number(mode == GameMode::missions
                                  ? save_key::mission_complete(Difficulty::easy_street, map, coop)
                                  : save_key::map_complete(mode, map, coop),
                              1);
        }
    }
    driver.platform.files.stored[slot_file_name(slot)] = file.encode();
}

void Monkey::play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        press_keys();
        work_pointers();
        work_pads();
        upset_machine();
        hand_out_weapon();

        // There the player can really ask for a slot to be lost.
        const bool may_delete = driver.scene().id() == SceneId::delete_save_files;
        // Taken before the run, like may_delete, because the run can change both scene and score.
        const int score_before = driver.state().level.score;
        driver.run();
        // Only rises count: from 12 to 15 adds 3, while a fall from 12 to 0 adds nothing instead
        // of taking 12 away.
        kills_seen += std::max(0, driver.state().level.score - score_before);
        // Must come before check_saves, which would otherwise take a deleted slot for lost
        // progress.
        if (may_delete) saved_so_far.clear();
        check_saves();

        if (driver.game().status() == Game::Status::ended) driver.launch();
        // Anywhere between two steps, as a fast screen would show it.
        if (frame % frames_between_pictures == 0) driver.draw(random.real(1));
        seen.insert(driver.scene().id());
    }
}

void Monkey::press_keys() {
    if (random.chance(0.3)) driver.hold(random.pick(playing_keys), random.chance(0.35));
    if (random.chance(0.02)) {
        const int any_code = random.index(std::ssize(driver.platform.input.next.keys));
        // The key is up again before the driver runs, so none of these codes stays held.
        for (const bool down : {true, false}) driver.platform.input.set_key(any_code, down);
    }
}

void Monkey::work_pointers() {
    // Pointer 0 gets 0.7 plus a third of the other 0.3, so 80 turns in 100; pointers 1 and 2 get
    // 10 each.
    const int pointer = random.chance(0.7) ? 0 : random.index(3);
    const Vec2 screen = driver.scene().views.screen_size();
    // Reaches a tenth of the screen past each edge: at a width of 1280, x runs from -128 to 1408.
    if (random.chance(0.1)) driver.point_at(Vec2{random.real(1.2) - 0.1f, random.real(1.2) - 0.1f} * screen, pointer);
    if (random.chance(0.1)) driver.hold_pointer(random.chance(0.7), pointer);

    // Random points seldom hit a button, so about one turn in ten presses and releases one on
    // purpose.
    if (!random.chance(0.1)) return;
    std::vector<Vec2> buttons;
    for (const ParButton& button : driver.scene().all<ParButton>()) buttons.push_back(button.position());
    if (!buttons.empty()) driver.point_at(random.pick(buttons)).hold_pointer().hold_pointer(false);
}

void Monkey::work_pads() {
    ScriptedInput& input = driver.platform.input;
    const int slot = random.index(pad_slots);
    // A turn tries one slot of six, so an empty slot waits about 2000 turns for a pad, and a
    // connected one keeps it for about 3000.
    if (!input.next.pad(slot).connected) {
        if (!random.chance(0.003)) return;
        const KnownPad pad = random.pick(random.chance(0.5) ? windows_pads() : macos_pads());
        input.plug_pad(slot, random.chance(0.9) ? std::string{pad.description} : "\xff#%%", pad.button_count,
                       pad.axis_count);
    } else if (random.chance(0.002)) {
        input.unplug_pad(slot);
    } else if (const auto control = PadControl{random.index(pad_control_count)}; control >= PadControl::axis_lh) {
        // Controls from axis_lh up take a value. Half the pushes return it to 0; the rest may
        // overshoot and are cut, so 1.15 becomes a full 1.
        driver.push(slot, control, random.chance(0.5) ? 0 : std::clamp(random.spread(1.2), -1.f, 1.f));
    } else if (!is_way_out(control) || random.chance(0.1)) {
        driver.hold(slot, control, random.chance(0.4));
    }
}

void Monkey::upset_machine() {
    HeadlessPlatform& machine = driver.platform;
    if (random.chance(0.003)) machine.window.pixels = random.pick(window_sizes);
    if (random.chance(0.001)) machine.window.is_fullscreen = !machine.window.is_fullscreen;
    // Both are drawn anew each turn, so neither outlasts its turn unless drawn again. A close
    // request comes about once in 20000 turns.
    machine.input.next.os_paused = random.chance(0.001);
    machine.input.next.close_requested = random.chance(0.00005);

    if (random.chance(0.01)) {
        machine.files.held = random.chance(0.5);  // A disk that is slow for a while.
        if (random.chance(0.5)) machine.files.drain();
    }
    // What is set here lasts until the next such draw, about 200 turns later. Clearing first keeps
    // at most one slot unreadable.
    if (random.chance(0.005)) {
        machine.files.writes_fail = random.chance(0.2);
        machine.files.unreadable.clear();
        if (random.chance(0.1)) machine.files.unreadable.insert(slot_file_name(driver.state().slots.user));
    }

    if (random.chance(0.003)) {
        AndroidStandIn& android = machine.android;
        android.pointer_kind = random.chance(0.7) ? PointerKind::touch : PointerKind::mouse;
        for (bool* fact : {&android.touch_screen, &android.mouse, &android.keyboard, &android.pads_mapped})
            *fact = random.chance(0.7);
        android.chooser_outcome = random.pick(std::array{"empty", "canceled", "error", "noSAF", "\xfe no save"});
    }
}

/// A monkey seldom finds a weapon by itself, and much of the game would then go untried.
void Monkey::hand_out_weapon() {
    if (!random.chance(0.02)) return;
    for (Player& player : driver.scene().all<Player>()) player.arsenal.give(random.pick(weapon_kinds).weapon);
}

void Monkey::check_saves() {
    MemoryFiles& files = driver.platform.files;
    // Stores the new count while comparing the old one, so slots are decoded only after a turn
    // that changed the number of writes.
    if (std::exchange(writes_checked, files.writes) == files.writes) return;
    for (int slot = 1; slot <= slot_count; ++slot) {
        const auto stored = files.stored.find(slot_file_name(slot));
        const auto file = SaveFile::decode(stored != files.stored.end() ? stored->second : "");
        if (!file) throw std::runtime_error{fmt::format("slot {} is damaged", slot)};
        for (const SaveKey* key : growing_keys) {
            // Compares and remembers in one step. A new pair starts at 0, so a first look at 5
            // passes; 5 again passes too, but 3 after that throws.
            if (file->number(*key) < std::exchange(saved_so_far[{slot, key}], file->number(*key))) {
                throw std::runtime_error{fmt::format("slot {} has lost some of its {}", slot, key->name)};
            }
        }
    }
}

}  // namespace quorvash
