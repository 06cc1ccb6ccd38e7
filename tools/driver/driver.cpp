/*
 * Runs a real Game on a set of devices, headless unless others were put in their place, and steers
 * it as a player's machine would. The input calls only write into the platform's input or
 * settings, and nothing comes of them until run or present plays on. Both of those replace the
 * Game when it asks for a restart, so references into its state or scene don't outlive one. A
 * launch must come before whatever reads the game, while the files can be read and changed without
 * one.
 */
#include "driver/driver.hpp"

#include <filesystem>
#include <fstream>

#include "engine/content/content_folder.hpp"
#include "shell/saves/progress.hpp"
#include "shell/ui/par_button.hpp"

namespace quorvash {
namespace {

/// A new scene ignores the pointer at first, and pads are counted only every second frame.
constexpr int settle_frames = 4;

}  // namespace

const GameData& game_data() {
    static const GameData data{find_content_folder()};
    return data;
}

SceneId level_called(std::string_view name) {
    for (const SceneId scene : all_levels()) {
        if (scene_name(scene) == name) return scene;
    }
    throw std::runtime_error{"no level is called '" + std::string{name} + "'"};
}

Driver& Driver::launch() {
    const Platform devices{platform.host,
                           platform.window,
                           platform.input,
                           real_renderer ? *real_renderer : platform.renderer,
                           real_audio ? *real_audio : platform.audio,
                           files()};
    // This copy alone is changed, so the shared game data stays as it was loaded. The lambda keeps
    // a pointer to this driver, which must therefore outlive the game.
    Blueprint blueprint = game_data().blueprint();
    blueprint.layout_of = [this](SceneId id) {
        // This reaches into the running game, which is not yet set while the constructor of Game
        // runs.
        if (variant && is_level(id)) state().play.room_randomizer = *variant;
        return stand_ins.contains(id) ? stand_ins[id] : game_data().layout_of(id);
    };
    // Assigning alone would build the new game while the old one still held the same devices. The
    // old one has to be gone first.
    running_game.reset();
    running_game = std::make_unique<Game>(devices, blueprint, seed);
    return *this;
}

// The files are written before the launch, so that the game starts with this language and with
// slot 1 as its last save. The first frame is played before the name is set and the highscores are
// loaded.
Driver& Driver::launch_at(SceneId scene, Language language) {
    store(settings_file_name, save_key::language, static_cast<int>(language));
    store(settings_file_name, save_key::last_save, 1);
    store(slot_file_name(1), save_key::valid_check, 1);
    launch().run();
    state().slots.user_name = state().slots.user_name_file = "1";
    load_highscores(game());
    return jump_to(scene);
}

Driver& Driver::jump_to(SceneId scene) { return head_for(scene).run(1 + settle_frames); }

Driver& Driver::head_for(SceneId scene) {
    if (is_level(scene)) {
        // Only the LevelKind part of the play state is replaced, and the rest of it, such as a
        // weather chosen beforehand, is kept.
        static_cast<LevelKind&>(state().play) = level_kind(scene);
        state().level.score = 0;
    }
    game().go_to(scene);
    return *this;
}

// Without presenting, a frame is one update, and one that ends in a restart still counts. With it,
// pictures are shown until the step count moves. A picture that brings two steps ends the wait
// just as one step does, so more steps than asked for may be played.
Driver& Driver::run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (!presenting) {
            game().update();
            if (game().status() == Game::Status::restart) launch();
            continue;
        }
        // A restart is a step too: the new game's first comes with its first picture.
        const Game* stepping = &game();
        const std::int64_t steps = game().steps_played();
        // A game that has stopped running would take no more steps, and without the status check
        // this would never end.
        while (&game() == stepping && game().steps_played() == steps && game().status() == Game::Status::running)
            present();
    }
    return *this;
}

// The condition is tested before each frame, so nothing is played if it holds already. It is asked
// once more at the end and should have no side effects: with a limit of 30 it may be called 31
// times.
bool Driver::run_until(const std::function<bool()>& happened, int most_frames) {
    for (int frame = 0; frame < most_frames && !happened(); ++frame) run();
    return happened();
}

Driver& Driver::draw(float blend) {
    game().draw(blend);
    return *this;
}

Driver& Driver::present(int pictures) {
    for (int picture = 0; picture < pictures; ++picture) {
        game().show_picture(platform.clock.next_picture());
        if (game().status() == Game::Status::restart) launch();
    }
    return *this;
}

Driver& Driver::hold(Key key, bool down) {
    platform.input.set_key(key_code(key, platform.host.os), down);
    return *this;
}

Driver& Driver::hold(int pad_slot, PadControl control, bool down) {
    // The code comes from the running game's own input, so this needs a launch first, unlike a
    // key.
    platform.input.set_pad_button(pad_slot, game().input.control_code(pad_slot, control), down);
    return *this;
}

Driver& Driver::push(int pad_slot, PadControl axis, float value) {
    platform.input.set_pad_axis(pad_slot, game().input.control_code(pad_slot, axis), value);
    return *this;
}

Driver& Driver::point_at(Vec2 screen_point, int pointer) {
    // The conversion uses the views and the window as they are now. Point again after a change of
    // scene or size.
    platform.input.next.pointers.at(pointer).pixel = scene().views.to_window(screen_point, platform.window.size());
    return *this;
}

Driver& Driver::hold_pointer(bool down, int pointer) {
    platform.input.next.pointers.at(pointer).left.set(down);
    return *this;
}

// The frame between press and release lets the game see the key down. A tap takes 1 + 5 = 6
// frames.
Driver& Driver::tap(Key key) { return hold(key).run().hold(key, false).run(1 + settle_frames); }

Driver& Driver::tap(int pad_slot, PadControl control) {
    return hold(pad_slot, control).run().hold(pad_slot, control, false).run(1 + settle_frames);
}

Driver& Driver::click(Vec2 screen_point) {
    // The pointer gets a frame at its new place before the press, which makes 7 frames in all.
    return point_at(screen_point).run().hold_pointer().run().hold_pointer(false).run(1 + settle_frames);
}

Driver& Driver::click(std::string_view label) {
    const ParButton* found = button(label);
    if (!found)
        throw std::runtime_error{"no button reads \"" + std::string{label} + "\" in " + scene_name(scene().id())};
    return click(found->position());
}

// The label must match in full, and the first match wins. The pointer is good only as long as the
// scene keeps the button.
ParButton* Driver::button(std::string_view label) {
    for (ParButton& each : scene().all<ParButton>()) {
        if (each.my_text == label) return &each;
    }
    return nullptr;
}

ParButton* Driver::focused_button() {
    for (ParButton& each : scene().all<ParButton>()) {
        if (each.btn_state != ButtonLook::idle) return &each;
    }
    return nullptr;
}

SaveFile Driver::stored(const std::string& file_name) {
    // Content that can't be decoded makes value() throw.
    return SaveFile::decode(files().read(file_name).bytes).value();
}

Driver& Driver::store(const std::string& file_name, const SaveKey& key, double value) {
    SaveFile file = stored(file_name);
    file.write_number(key, value);
    put_on_disk(file_name, file.encode());
    return *this;
}

void Driver::put_on_disk(const std::string& file_name, const std::string& bytes) {
    // What the game handed over comes first, or it would be written over this.
    files().settle();
    if (!real_files) {
        platform.files.stored[file_name] = bytes;
        return;
    }
    // Written aside and renamed into place, as another copy of the game would.
    namespace fs = std::filesystem;
    const std::string folder = real_files->folder();
    // The folder's bytes are taken as UTF-8. A plain string would be read in the system's own
    // encoding, which can differ on Windows.
    const fs::path path = fs::path{std::u8string{folder.begin(), folder.end()}} / file_name;
    fs::path aside = path;
    aside += ".other";
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so all the bytes are handed
    // over before the rename.
    std::ofstream{aside, std::ios::binary | std::ios::trunc} << bytes;
    fs::rename(aside, path);
}

}  // namespace quorvash
