#pragma once

#include "shell/game_object.hpp"

namespace quorvash {

/// The splash. At the start of the game it also reads the language and the last slot's settings.
class Intro final : public GameObject {
public:
    void on_game_start() override;
    void on_scene_start() override;
    void step() override;
    void end_step() override;
    void draw(Canvas& canvas) const override;

private:
    Timer appear{*this, &Intro::on_appear};
    Timer allow_skip{*this, [this] { can_skip = true; }};
    Timer fade_out{*this, &Intro::on_fade_out};
    Timer switch_window{*this, &Intro::on_switch_window};
    double shade_alpha = 1;
    bool fading_in = true;
    bool can_skip = false;

    void on_appear();
    void on_fade_out();
    void on_switch_window();
    bool skip_asked() const;
    void skip();
};

Layout intro_layout();

}  // namespace quorvash
