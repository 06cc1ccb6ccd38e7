#pragma once

#include "shell/game_object.hpp"

namespace quorvash {

/// The frame of every menu screen: its presence is what makes a scene a menu. A child runs this type's handler first
/// wherever it has one of its own.
class ParTitle : public GameObject {
public:
    void on_create() override;
    void begin_step() override;
    void draw(Canvas& canvas) const override;

protected:
    std::string menu_title;

    float middle() const { return scene().size.x / 2; }

private:
    Timer flicker{*this, &ParTitle::on_flicker};
    bool blood_shown = false;
    std::optional<Vec2> last_pointer;
    Pixels last_window{};

    void on_flicker();
    void fit_to_window();
    void draw_heading(Canvas& canvas) const;
    std::string save_file_label() const;
};

}  // namespace quorvash
