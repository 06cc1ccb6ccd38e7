/*
 * Turns fingers on the display into pauses, turret actions and weapon choices. read visits each
 * pointer and press tests the areas in turn, stopping at the first hit. The touch_button_down
 * flags are set by a hit and cleared when the finger lifts, which keeps a held finger from
 * repeating an action.
 */
#include "gameplay/hud/touch_buttons.hpp"

#include "gameplay/hud/hud_layout.hpp"
#include "gameplay/pause/pause_overlay.hpp"
#include "gameplay/player/player.hpp"
#include "shell/input/input.hpp"

namespace quorvash {

void TouchButtons::read(Hud& hud) {
    Devices& devices = hud.state().devices;
    if (devices.touch_or_mouse != PointerKind::touch) return;
    for (const int pointer : {2, 1, 0}) {
        if (!hud.input().pointer(pointer).left.active()) {
            touch_button_down[pointer] = false;
        } else if (!hud.paused() && press(hud, pointer)) {
            devices.input_mode = InputMode::touch;
            touch_button_down[pointer] = true;
        }
    }
}

/// True when the finger is on a button. The areas reach past the pictures, almost to the screen's edges.
bool TouchButtons::press(Hud& hud, int pointer) const {
    constexpr float edge = 2;
    const HudLayout layout{hud};
    const Vec2 finger = hud.input().pointer_position(pointer);
    // A finger that slides onto a button counts as fresh, since its flag is set only by a hit.
    const bool fresh = !holds(pointer);

    Rect pause = layout.pause_button();
    pause.top = edge;
    if (pause.contains(finger)) {
        if (fresh) hud.scene().first<PauseOverlay>()->open();
        return true;
    }
    if (layout.coop) return false;

    if (hud.turret_underfoot[0] && layout.pick_up_button(0).contains(finger)) {
        if (fresh) hud.turret_underfoot[0]->pick_up();
        return true;
    }

    Player& player = *hud.player(0);
    for (const TurretKind kind : {TurretKind::rifle, TurretKind::slowing}) {
        Rect place = layout.place_button(kind);
        // With a view 360 high and no margin this area runs from 314 to 358, and the pick-up
        // button above it ends at 310.
        place.top += edge;
        place.bottom = layout.view.y - edge;
        if (!hud.turret_to_place() || !place.contains(finger)) continue;
        if (fresh) player.place_turret(kind);
        return true;
    }

    for (const WeaponKind& kind : weapon_kinds) {
        constexpr float half_icon = HudLayout::weapon_row_height / 2;
        const Rect row = Rect::at(layout.weapon_row(kind.weapon) - half_icon,
                                  {half_icon + HudLayout::bar_size.x, HudLayout::weapon_row_height});
        if (!player.arsenal.owns(kind.weapon) || !row.contains(finger)) continue;
        // This doesn't ask for a fresh touch, so a finger sliding down the rows changes weapon as
        // it goes.
        player.arsenal.select(kind.weapon);
        return true;
    }
    return false;
}

}  // namespace quorvash
