#pragma once

#include "engine/scene/timeline.hpp"
#include "shell/game_object.hpp"
#include "shell/input/menu_navigator.hpp"

namespace quorvash {

/// The one object that lasts the whole game. It is the oldest, so it gets each event before any other.
class ScoreControl final : public GameObject {
public:
    ScoreControl();

    void on_create() override;
    void on_scene_start() override;
    void on_scene_end() override;
    void begin_step() override;
    void end_step() override;
    void draw_screen(Canvas& canvas) const override;

private:
    Timer settle{*this, &ScoreControl::on_settled};
    Timer rebuild{*this, &ScoreControl::rebuild_models};
    MenuNavigator navigator;
    Timeline heart_rhythm;
    float change_speed = 0;
    bool odd_step = true;
    bool prev_fullscreen = false;
    bool wind_up = true;
    bool left_level = false;

    void on_settled();
    void load_models();
    void rebuild_models();
    void refresh_glyphs();
    void beat_heart();
    void save_fullscreen_change();
    void blow_wind();
};

}  // namespace quorvash
