/*
 * Turns poses into PNG files. Photographing is composing with a single snapshot, so the filter,
 * the folders and the counting of failures are all in compose. Each picture gets a fresh driver,
 * and only the offscreen display is shared between them.
 */
#include "gallery/gallery.hpp"

#include <fmt/core.h>

#include "driver/front_end.hpp"

namespace quorvash {

Gallery::Gallery(std::filesystem::path folder, std::string filter)
    : folder{std::move(folder)}, filter{std::move(filter)}, display{game_data().content, Machine{}.window} {}

void Gallery::photograph(const std::string& name, const std::function<void(Arena&)>& pose, const Machine& machine) {
    const auto posed = [&](Arena& driver) {
        pose(driver);
        return snapshot(driver);
    };
    compose(name, posed, machine);
}

void Gallery::compose(const std::string& name, const std::function<Picture(Arena&)>& make, const Machine& machine) {
    // The filter may match anywhere in the name: "coop" keeps "fight/coop_en".
    if (name.find(filter) == std::string::npos) return;
    const std::filesystem::path file = folder / (name + ".png");
    try {
        std::filesystem::remove(file);  // An old picture must not pass for one that failed.
        std::filesystem::create_directories(file.parent_path());
        Arena driver{machine.os};
        // Set before the pose runs, because launch is what picks the renderer.
        driver.real_renderer = &display.renderer();
        driver.platform.window.pixels = machine.window;
        make(driver).save_png(file.string());
        // Counted only once the file is saved. An exception on the way counts as a failure, and
        // the next picture still gets its turn.
        ++pictures;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        ++failures;
    }
}

Picture Gallery::snapshot(Driver& driver) {
    // The window is read after the pose, which may have changed its size, and the display has to
    // match before the frame is drawn.
    if (const Pixels window = driver.platform.window.size(); window != display.size()) display.resize(window);
    driver.draw();
    return display.last_frame();
}

void enter(Driver& driver, SceneId scene) {
    if (!is_level(scene)) return open_menu(driver, scene);
    // The main menu comes first, so that there is a play state to set the weather in before the
    // level starts.
    driver.launch_at(SceneId::main_menu);
    const LevelKind level = level_kind(scene);
    Play& play = driver.state().play;
    play.weather = level.game_mode == GameMode::missions ? mission_weather(level.map) : Weather::midday;
    play.weather_selected = play.weather;
    leave_briefing(driver.jump_to(scene));
}

void leave_briefing(Driver& driver) {
    constexpr Vec2 ahead_of_player{0.6, 0.35};
    // The view is read after the tap has played its frames. In a view of 1000 by 600 the pointer
    // goes to 600, 210, and the last frame lets the game see it there.
    driver.tap(Key::escape).point_at(driver.scene().views.size * ahead_of_player).run();
}

std::vector<SceneId> all_scenes() {
    std::vector<SceneId> scenes;
    // This relies on the scenes being numbered from 0 without gaps.
    for (int index = 0; index < scene_count; ++index) scenes.push_back(SceneId{index});
    return scenes;
}

}  // namespace quorvash
