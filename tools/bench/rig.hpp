#pragma once

#include "bench/timings.hpp"
#include "driver/driver.hpp"
#include "platform/desktop/desktop_platform.hpp"

namespace quorvash {

/// What a fight's pictures cost, each from the start of its steps to the end of its drawing on the device.
struct FightTimes {
    Timings pictures;
    Timings in_between;  ///< The pictures with no step.
    Timings seconds;     ///< The mean picture of each second.
    Timings floor;       ///< One lit quad, drawn and presented.
};

/// The game in its real window, with real sound and real save files. Only the input is scripted. A picture is the steps
/// due by its time, its drawing and its presenting, until the graphics device has finished.
class Rig {
public:
    static constexpr int pictures_per_second = 60;

    /// Shows the splash until the platform has warmed up, and then the title.
    Rig();

    /// The last wave of an Onslaught level, with turrets and a bomb, at 60 pictures a second of the game's own time.
    FightTimes time_fight(Weather weather, bool coop);
    /// The same in real time, paced as on a screen that does not wait: the time between each picture and the next.
    Timings pace_fight(Weather weather);
    /// From the choice of a level in the menus to the end of its first frame.
    Timings time_entering(SceneId level);

private:
    DesktopPlatform desktop{game_data().content};
    Platform devices = desktop.devices();
    Driver driver;

    void start_fight(Weather weather, bool coop);
    void play_last_wave(const std::function<void()>& step_with_pictures);
    void play_frame();
    void draw_lit_quad();
    void show_menu(SceneId menu);
    void enter(SceneId level);
};

}  // namespace quorvash
