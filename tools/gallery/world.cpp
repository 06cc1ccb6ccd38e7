#include <fmt/core.h>

#include "gallery/gallery.hpp"
#include "gallery/plans.hpp"
#include "gallery/showground.hpp"
#include "gallery/subjects.hpp"

namespace quorvash {
namespace {

constexpr std::array weather_names{"midday", "fog", "night"};
constexpr int frames_to_catch_fire = 30;

enum class Seen { fixed, turning, split };

void enter_showground(Driver& driver, Weather weather, Seen seen) {
    constexpr SceneId level = SceneId::onslaught_facility;
    driver.stand_ins[level] = showground();
    driver.launch_at(SceneId::main_menu);
    driver.state().play.weather_selected = driver.state().play.weather = weather;
    driver.state().play.coop = seen == Seen::split;
    driver.jump_to(level).tap(Key::escape);
}

void visit(Driver& driver, const ShowgroundYard& yard) {
    driver.state().level.players[0]->move_to(yard.centre);
    driver.run(frames_to_catch_fire);
}

}  // namespace

void add_world(Gallery& gallery) {
    gallery.photograph("world/plan", [](Driver& driver) {
        enter_showground(driver, Weather::midday, Seen::fixed);
        pose_as_plan(driver);
    });
    for (const Weather weather : weathers) {
        const std::string_view weather_name = weather_names.at(static_cast<int>(weather));
        for (const ShowgroundYard& yard : showground_yards) {
            gallery.photograph(fmt::format("world/{}_{}", weather_name, yard.name), [&](Driver& driver) {
                enter_showground(driver, weather, Seen::fixed);
                visit(driver, yard);
            });
        }
    }
}

}  // namespace quorvash
