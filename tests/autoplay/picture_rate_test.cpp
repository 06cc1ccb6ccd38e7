#include <gtest/gtest.h>

#include "autoplay/bot/autopilot.hpp"

namespace quorvash {
namespace {

constexpr int most_frames = 5 * 60 * frames_per_second;

/// The save files after the bot has played a mission to its results on a screen with this many pictures a second.
std::map<std::string, std::string> files_after_a_mission(int pictures_per_second) {
    Driver driver;
    driver.platform.clock.rate = pictures_per_second;
    driver.presenting = true;
    driver.launch_at(SceneId::mission_jungle).click("Start");
    Autopilot pilot{driver, Autopilot::Aid::none};
    for (int frame = 0; frame < most_frames && !driver.state().level.over(); ++frame) pilot.play_frame();
    EXPECT_TRUE(driver.state().level.mission_complete) << pictures_per_second;
    EXPECT_TRUE(driver.run_until([&] { return driver.scene().id() == SceneId::gameover; }, most_frames));
    driver.run(30).click("Exit");
    return driver.platform.files.stored;
}

TEST(PictureRate, TheSameInputGivesTheSameGameAtAnyRate) {
    const auto at_steps_rate = files_after_a_mission(frames_per_second);
    EXPECT_EQ(files_after_a_mission(144), at_steps_rate);
    EXPECT_EQ(files_after_a_mission(59), at_steps_rate);
}

}  // namespace
}  // namespace quorvash
