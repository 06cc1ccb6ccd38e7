#include "gameplay/hud/touch_buttons.hpp"

#include "gameplay/hud/hud.hpp"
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

/// True when the finger is on a button. The areas reach past the pictures towards the screen's edges.
bool TouchButtons::press(Hud& hud, int pointer) const {
    const Vec2 finger = hud.input().pointer_position(pointer);
    const Vec2 screen = hud.scene().views.screen_size();
    const Vec2 margin = hud.overscan();
    const float middle = screen.x / 2;
    const float bottom = screen.y - margin.y;
    const bool fresh = !holds(pointer);

    if (Rect{middle - 32, 2, middle + 32, 48 + margin.y}.contains(finger)) {
        if (fresh) hud.scene().first<PauseOverlay>()->open();
        return true;
    }
    if (hud.state().play.coop) return false;

    if (hud.turret_underfoot[0] && Rect{middle - 32, bottom - 98, middle + 32, bottom - 50}.contains(finger)) {
        if (fresh) hud.turret_underfoot[0]->pick_up();
        return true;
    }

    Player& player = *hud.player(0);
    for (const auto& [kind, left] : {std::pair{TurretKind::rifle, middle - 65}, {TurretKind::slowing, middle + 1}}) {
        if (!hud.turret_to_place() || !Rect{left, bottom - 46, left + 64, screen.y - 2}.contains(finger)) continue;
        if (fresh) player.place_turret(kind);
        return true;
    }

    for (const WeaponKind& kind : weapon_kinds) {
        const Rect row = Rect::at({screen.x - 125 - margin.x, margin.y + 25 + 30 * row_of(kind.weapon)}, {115, 30});
        if (!player.arsenal.owns(kind.weapon) || !row.contains(finger)) continue;
        player.arsenal.select(kind.weapon);
        return true;
    }
    return false;
}

}  // namespace quorvash
