// Reads the levels as the game does. `levels dump` prints their records; `levels check` proves that they can be played.

#include <fmt/core.h>

#include "driver/driver.hpp"
#include "engine/content/content_error.hpp"
#include "levels/checks/check.hpp"
#include "levels/dump.hpp"

namespace {

using namespace quorvash;

LevelFile load(SceneId scene) { return game_data().level(scene); }

/// True when nothing fails.
bool report(std::string_view subject, const Findings& findings) {
    for (const std::string& line : findings.lines()) fmt::print("{}: {}\n", subject, line);
    if (findings.passed()) fmt::print("{}: ok\n", subject);
    return findings.passed();
}

// A level whose content is broken is told and counted as failed, and the others are still checked.
bool check(const std::vector<SceneId>& scenes) {
    bool passed = true;
    std::vector<LevelFile> levels;
    for (const SceneId scene : scenes) {
        try {
            // The level is kept as well as checked, since check_variety() needs them all at the
            // end.
            passed &= report(scene_name(scene), check_level(levels.emplace_back(load(scene))));
        } catch (const ContentError& error) {
            fmt::print("{}\n", error.what());
            passed = false;
        }
    }
    // Among a few chosen levels, a piece used elsewhere would count as unused, so this runs only
    // for the full list in its own order.
    if (scenes == all_levels()) passed &= report("all levels", check_variety(levels));
    return passed;
}

}  // namespace

// Ends with 0 when all is well, 1 when a check fails or an exception arrives here, and 2 when the
// command is unknown.
int main(int count, char** words) try {
    const std::string_view command = count > 1 ? words[1] : "";
    if (command != "dump" && command != "check") {
        fmt::print(stderr, "usage: levels dump|check [SCENE...]\n");
        return 2;
    }
    std::vector<SceneId> scenes;
    for (int i = 2; i < count; ++i) scenes.push_back(level_called(words[i]));
    if (scenes.empty()) scenes = all_levels();
    if (command == "check") return check(scenes) ? 0 : 1;

    // All levels are read before anything is printed, so a failure to read one leaves no
    // half-written JSON.
    std::vector<LevelFile> levels;
    std::ranges::transform(scenes, std::back_inserter(levels), load);
    fmt::print("{}\n", as_json(levels));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
