#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/platform/android_services.hpp"
#include "shell/saves/records.hpp"
#include "shell/scene_ids.hpp"

namespace quorvash {

/// What the menus have chosen to play.
struct Play : LevelKind {
    bool coop = false;
    Difficulty difficulty = Difficulty::average_joe;
    Weather weather = Weather::midday;
    std::optional<Weather> weather_selected;  ///< None is "Random".
    int room_randomizer = 0;                  ///< The layout variant of the next mission.

    static constexpr int variant_count = 10;

    bool in_missions() const { return game_mode == GameMode::missions; }
    bool in_defence() const { return game_mode == GameMode::defence; }
    int player_count() const { return coop ? 2 : 1; }
};

/// The level in play, or the one that the results screen tells of.
struct Level {
    static constexpr double full_health = 100;

    int score = 0;
    double level_time = 0;
    bool mission_complete = false;
    bool player_died = false;
    bool supplies_destroyed = false;
    bool supplies_under_attack = false;
    bool not_hit = true;
    bool wave_started = true;
    bool one_shot = false;
    bool penetration = false;
    int health_packs = 0;
    float draw_distance = 520;
    static constexpr float widest_sway = 0.1;
    Vec2 sway{1};  ///< How far the wind stretches trees and umbrellas along x and y, within 1 +- `widest_sway`.

    std::array<Handle<Object>, 2> players;
    std::array<double, 2> health{full_health, full_health};

    bool over() const { return mission_complete || player_died || supplies_destroyed; }
};

struct Slots {
    int user = 0;                ///< Player 1's slot; 0 until one has been chosen.
    std::optional<int> user_p2;  ///< None for a guest.
    std::string user_name;
    std::string user_name_file;
    std::string user_name_p2_file;
};

/// How a right stick turns a player's aim.
struct Turning {
    static constexpr double default_speed = 3.5;

    double turn_speed = default_speed;  ///< Degrees a frame at full deflection.
    bool invert = false;
};

/// The settings of player 1's slot.
struct Options {
    static constexpr double default_effects_volume = 0.7;
    static constexpr double default_music_volume = 0.9;
    static constexpr double default_voice_volume = 0.8;

    double effects_volume = default_effects_volume;
    double music_volume = default_music_volume;
    double voice_volume = default_voice_volume;
    Turning turning;
    bool floating_joys = false;
    bool window_fullscreen = true;
};

struct Devices {
    // In place of a pad slot.
    static constexpr int none = -1;
    static constexpr int keyboard_and_mouse = -2;

    InputMode input_mode = InputMode::mouse;
    PointerKind touch_or_mouse = PointerKind::unknown;
    bool has_touch = false;
    int gamepad_devices = 0;  ///< One more than the highest pad slot in use.
    int latest_gp = none;
    int gp_1 = none;  ///< Player 1's device in co-op.
    int gp_2 = none;
    std::array<Image, 2> gp_sprites{};  ///< Each player's sheet of pad glyphs.

    /// Buttons then have a focus; otherwise they follow the pointer.
    bool keys_or_pad() const { return input_mode == InputMode::keys || input_mode == InputMode::gamepad; }

    void note_pad_used(int slot) {
        input_mode = InputMode::gamepad;
        latest_gp = slot;
    }
    void set_input_mode_touch_or_mouse() {
        input_mode = touch_or_mouse == PointerKind::touch ? InputMode::touch : InputMode::mouse;
    }
};

/// One frame's menu input from keys and pads. Whoever moves the focus clears the flag that it used.
struct Navigation {
    bool down = false;
    bool up = false;
    bool left = false;
    bool right = false;
    bool press = false;
    bool pressed_down = false;
    bool back = false;
};

struct Menu {
    static constexpr float resting_heart_scale = 4;

    bool is_menu = false;
    Navigation gp_nav;
    bool went_back = false;
    SceneId prev_room = SceneId::intro_scene;
    std::optional<int> prev_save;
    bool ok_to_switch_to_mouse = false;
    float heart_scale = resting_heart_scale;
};

/// The values that last for a whole run of the game.
struct State {
    Language language = Language::not_chosen;
    Play play;
    Level level;
    Slots slots;
    Options options;
    Records records;
    Devices devices;
    Menu menu;

    bool is_spanish() const { return language == Language::spanish; }

    /// The record of the mission chosen, alone or in co-op as chosen.
    MissionRecord& mission_record() { return records.of(play.coop).mission(play.map); }
    const MissionRecord& mission_record() const { return records.of(play.coop).mission(play.map); }
};

}  // namespace quorvash
