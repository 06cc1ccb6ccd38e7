#pragma once

#include "gameplay/hud/hud.hpp"

namespace quorvash {

/// Where the display's buttons and weapons are, for the eye and for the finger alike.
class HudLayout {
public:
    static constexpr Vec2 button_size{64, 48};
    static constexpr Vec2 bar_size{100, 10};
    static constexpr float weapon_row_height = 30;

    explicit HudLayout(const Hud& hud)
        : view{hud.scene().views.size},
          middle{hud.scene().views.screen_size().x / 2},
          margin{hud.overscan()},
          coop{hud.state().play.coop} {}

    const Vec2 view;
    const float middle;  ///< Of the whole screen: in co-op, the seam.
    const Vec2 margin;
    const bool coop;

    float middle_of_view(int player) const { return view.x * (0.5f + player); }

    Rect pause_button() const { return button(middle, margin.y); }

    Rect place_button(TurretKind kind) const {
        const float aside = (button_size.x + button_gap) / 2;
        return button(middle + (kind == TurretKind::rifle ? -aside : aside), bottom_row());
    }

    Rect pick_up_button(int player) const {
        return button(middle_of_view(player), bottom_row() - button_gap - button_size.y);
    }

    /// The top left corner of the turret bars and their title. In co-op both players share them, across the seam.
    Vec2 bar_block() const {
        return coop ? Vec2{middle - bar_size.x / 2, margin.y + 73} : Vec2{view.x - margin.x - 110, margin.y};
    }

    /// The left end of a weapon's bar, where player 1's icon lies.
    Vec2 weapon_row(Weapon weapon) const { return bar_block() + Vec2{0, 40 + weapon_row_height * row_of(weapon)}; }

private:
    static constexpr float button_gap = 2;

    static Rect button(float centre_x, float top) { return Rect::at({centre_x - button_size.x / 2, top}, button_size); }
    float bottom_row() const { return view.y - margin.y - button_size.y; }
};

}  // namespace quorvash
