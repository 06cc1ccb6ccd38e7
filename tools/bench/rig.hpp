#pragma once

#include "bench/timings.hpp"
#include "driver/driver.hpp"
#include "platform/desktop/desktop_platform.hpp"

namespace quorvash {

/// The game in its real window, with real sound and real save files. Only the input is scripted. A frame is its update,
/// its drawing and its presenting, until the graphics device has finished.
class Rig {
public:
    /// Shows the splash until the platform has warmed up, and then the title.
    Rig();

    /// Each frame of the last wave of an Onslaught level, with turrets and a bomb, against a frame of one lit quad.
    Comparison time_fight(Weather weather, bool coop);
    /// From the choice of a level in the menus to the end of its first frame.
    Timings time_entering(SceneId level);

private:
    DesktopPlatform desktop{game_data().content};
    Platform devices = desktop.devices();
    Driver driver;

    void start_fight(Weather weather, bool coop);
    void time_last_wave(Comparison& times);
    void play_frame();
    void draw_lit_quad();
    void show_menu(SceneId menu);
    void enter(SceneId level);
};

}  // namespace quorvash
