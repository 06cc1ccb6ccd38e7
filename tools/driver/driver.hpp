#pragma once

#include "app/game_data.hpp"
#include "platform/headless/headless_platform.hpp"
#include "shell/game.hpp"

namespace quorvash {

class ParButton;

/// Loaded once for the whole program.
const GameData& game_data();
/// Throws when no level has this name.
SceneId level_called(std::string_view name);

/// Plays the real game through its input, on a machine without devices. Tests and tools are written on this.
class Driver {
public:
    explicit Driver(Os os = Os::gnu_linux, std::uint64_t seed = 1) : platform{game_data().content, os}, seed{seed} {}
    Driver(const Driver&) = delete;

    HeadlessPlatform platform;
    /// Devices to use in place of the platform's own; set them before `launch`.
    Renderer* real_renderer = nullptr;
    Audio* real_audio = nullptr;
    Files* real_files = nullptr;
    /// Scenes to play in place of the game's own.
    std::map<SceneId, Layout> stand_ins;
    /// The layout variant of every mission, in place of the one drawn.
    std::optional<int> variant;
    /// Every step then comes with the pictures that a screen at the platform clock's rate shows around it.
    bool presenting = false;

    /// Starts the game, or starts it again with the files as they are.
    Driver& launch();
    /// Starts the game in a language and on a named slot 1, and jumps past the splash to a scene.
    Driver& launch_at(SceneId scene, Language language = Language::english);
    /// Jumps to a scene and plays its first frames. For a level it sets the mode and the map as the menus would.
    Driver& jump_to(SceneId scene);
    /// The same, but the scene changes with the next frame.
    Driver& head_for(SceneId scene);

    Game& game() { return *running_game; }
    State& state() { return game().state; }
    Scene& scene() { return game().scene(); }

    /// Plays steps, and follows a restart, as the real program does.
    Driver& run(int frames = 1);
    /// False when it has not happened within the frames.
    [[nodiscard]] bool run_until(const std::function<bool()>& happened, int most_frames);
    /// A picture `blend` of the way from the step before the last to the last.
    Driver& draw(float blend = 1);
    /// Shows pictures at the rate of the platform's clock, each after the steps that are due by then.
    Driver& present(int pictures = 1);

    // These take effect with the next frame.
    Driver& hold(Key key, bool down = true);
    Driver& hold(int pad_slot, PadControl control, bool down = true);
    Driver& push(int pad_slot, PadControl axis, float value);
    Driver& point_at(Vec2 screen_point, int pointer = 0);
    Driver& hold_pointer(bool down = true, int pointer = 0);

    // These play the frames that they need, and a few for the screen to settle.
    Driver& tap(Key key);
    Driver& tap(int pad_slot, PadControl control);
    Driver& click(Vec2 screen_point);
    /// Throws when no button has this label.
    Driver& click(std::string_view label);

    ParButton* button(std::string_view label);
    ParButton* focused_button();

    /// What a file holds now.
    SaveFile stored(const std::string& file_name);
    /// Changes a file behind the game's back, as another program would, once the game's own changes are on the disk.
    Driver& store(const std::string& file_name, const SaveKey& key, double value);
    void put_on_disk(const std::string& file_name, const std::string& bytes);

private:
    std::uint64_t seed;
    std::unique_ptr<Game> running_game;

    Files& files() { return real_files ? *real_files : platform.files; }
};

}  // namespace quorvash
