/*
 * Lets an option's value be changed by keys, pad or pointer through an arrow on each side. Both
 * routes end in `press`, which calls `activate` for the right arrow and `previous_value` for the
 * left, and starts the timer that ends the pressed look.
 */
#include "shell/ui/par_button_arrowed.hpp"

#include "content_names.hpp"
#include "shell/input/input.hpp"

namespace quorvash {
namespace {

constexpr float drawn_offset = 84;
constexpr float hit_offset = 80;
constexpr float hit_size = 32;
constexpr int pressed_frames = 4;

}  // namespace

void ParButtonArrowed::begin_step() {
    if (btn_disabled) return;
    const Navigation& nav = state().menu.gp_nav;
    if (btn_state == ButtonLook::focused && (nav.right || nav.left)) {
        press(nav.right ? right : left);
        // Skipping the pointer here keeps a click in the same frame from changing the value twice.
        // If both directions are set, right wins.
        return;
    }
    follow_pointer(left);
    follow_pointer(right);
}

void ParButtonArrowed::draw(Canvas& canvas) const {
    draw_part(canvas, Image::spr_button_arrows, left.look, position() - Vec2{drawn_offset, 0});
    draw_part(canvas, Image::spr_button_arrows, right.look, position() + Vec2{drawn_offset, 0}, 180);
    ParButton::draw(canvas);
}

void ParButtonArrowed::press(Arrow& arrow) {
    arrow.look = ButtonLook::pressed;
    arrow.spring_back.start(pressed_frames);
    if (&arrow == &right) {
        activate();
    } else {
        previous_value();
    }
}

void ParButtonArrowed::follow_pointer(Arrow& arrow) {
    // With an offset of 80 and a size of 32, the area spans 64 to 96 units from the button's
    // position.
    const Rect area = Rect::around(position() + Vec2{arrow.side * hit_offset, 0}, Vec2{hit_size});
    const bool pointed_at = !state().devices.keys_or_pad() && area.contains(input().pointer_position());
    if (pointed_at && input().pointer().left.pressed) {
        press(arrow);
    } else if (arrow.look != ButtonLook::pressed) {
        arrow.look = pointed_at ? ButtonLook::focused : ButtonLook::idle;
    }
}

}  // namespace quorvash
