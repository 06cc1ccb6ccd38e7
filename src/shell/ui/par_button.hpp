#pragma once

#include "shell/game_object.hpp"

namespace quorvash {

struct TextStyle;

/// Also the frame of the button's image.
enum class ButtonLook { idle = 0, focused = 1, pressed = 2 };

/// Every button of every screen. A child runs this type's handler first wherever it has one of its own.
class ParButton : public GameObject {
public:
    static constexpr float row_height = 40;
    /// The share of the usual size at which a label of two lines fits.
    static constexpr float small_label = 0.9;

    void on_create() override;
    void on_scene_start() override;
    void on_pointer_released() override;
    void step() override;
    void end_step() override;
    /// The body, then the face.
    void draw(Canvas& canvas) const override;

    virtual void activate() = 0;

    /// Makes this the button that keys and pads start from.
    void select_by_default();
    /// Every other button loses the focus.
    void take_focus();

    std::string my_text;
    ButtonLook btn_state = ButtonLook::idle;
    bool is_default = false;
    bool btn_disabled = false;
    /// When set, the button stands this far above the bottom row, wherever it was placed.
    std::optional<float> yshift;

protected:
    /// Coming back from this scene gives the button the focus, if its mode is the one chosen.
    std::optional<SceneId> my_room;
    std::optional<GameMode> my_game_mode;

    virtual bool leads_to(SceneId scene) const;
    /// What stands on the body: its label, unless a child has more to show.
    virtual void draw_face(Canvas& canvas) const;

    float text_scale() const { return btn_state == ButtonLook::pressed && !btn_disabled ? 0.45f : 0.5f; }
    /// Centred, at a share of the usual size.
    TextStyle label_style(float size = 1) const;
    void draw_label(Canvas& canvas, std::string_view label, Vec2 offset = {}) const;
    /// The body, or a part that looks pressed and disabled as the body does.
    void draw_part(Canvas& canvas, Image image, ButtonLook look, Vec2 at, float angle = 0) const;
    void button_draw_check(Canvas& canvas, bool ticked) const;

private:
    Timer spring_back{*this, &ParButton::on_spring_back};
    float placed_x = 0;
    bool pressed_by_key = false;

    void on_spring_back();
    void take_place();
    void follow_keys_and_pads();
    void follow_pointer();
};

/// Set-up code for the placed button that is a screen's default.
void as_default(Object& button);

}  // namespace quorvash
