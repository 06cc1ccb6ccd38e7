#include "shell/ui/focus_probe.hpp"

#include "shell/ui/par_button.hpp"

namespace quorvash {
namespace {

constexpr int most_probes = 50;
constexpr float probe_step = 30;
/// Off the middle, so that a button in the centre finds the left of two columns.
constexpr float probe_aside = 32;
/// From this near the bottom the search wraps at once.
constexpr float bottom_zone = 60;

ParButton* enabled_button_at(const ParButton& from, Vec2 point) {
    for (ParButton& button : from.scene().all<ParButton>()) {
        if (&button != &from && button.bounds().contains(point)) return button.btn_disabled ? nullptr : &button;
    }
    return nullptr;
}

/// Runs along the button's own column, then along the centre column, then round from the far edge of the screen.
ParButton* probe_column(const ParButton& from, float sign) {
    // The whole screen in a level too: in co-op the pause overlay's column stands in the middle of both views, and
    // the first view's width would send the search down the right edge of the left one.
    const Vec2 screen = from.scene().views.screen_size();
    const Vec2 start = from.position();
    const float centre = screen.x / 2;
    const SceneId scene = from.scene().id();
    const bool may_try_centre = sign > 0 ? start.y < screen.y - bottom_zone : scene != SceneId::settings;

    // Empty slots cannot be deleted, so on that screen the next button can be in either column.
    const bool central = std::abs(start.x - centre) <= 2;
    const std::array columns =
        central ? std::array{start.x - probe_aside, start.x + probe_aside} : std::array{start.x, screen.x - start.x};
    std::size_t column = 0;

    Vec2 probe = start + Vec2{-probe_aside, sign * probe_step};
    for (int count = 0; count < most_probes; ++count) {
        if (ParButton* found = enabled_button_at(from, probe)) return found;

        if (scene == SceneId::delete_save_files && probe.x != centre && column < columns.size()) {
            probe.x = columns[column++];
        } else {
            probe.y += sign * probe_step;
            column = 0;
        }

        if (sign > 0 ? probe.y < screen.y : probe.y > 0) continue;
        if (may_try_centre && probe.x != centre) {
            probe = {centre, start.y + sign * probe_step};
        } else {
            probe.y = sign > 0 ? 0 : screen.y;
        }
    }
    return nullptr;
}

}  // namespace

ParButton* probe_for_button(const ParButton& from, Towards towards) {
    const float sign = towards == Towards::down || towards == Towards::right ? 1 : -1;
    if (towards == Towards::down || towards == Towards::up) return probe_column(from, sign);
    return enabled_button_at(from, from.position() + Vec2{sign * (from.bounds().width() / 2 + probe_aside), 0});
}

}  // namespace quorvash
