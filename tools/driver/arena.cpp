/*
 * Gathers scenery, pieces and settings, and then puts them in the place of a real level and has
 * the driver open it. The calls that add to the layout come first, because stand_in_for hands it
 * over, and the player exists only once the level is open.
 */
#include "driver/arena.hpp"

namespace quorvash {

Arena& Arena::set_in(const Layout& scenery, Vec2 spot) {
    // The spot lands on the centre: with a spot of (300, 200), a piece at (350, 200) goes to
    // (1050, 1000).
    for (const Placement& piece : scenery.placed) layout.placed.emplace_back(piece).position += centre - spot;
    return *this;
}

Placement& Arena::place(std::string_view type, Vec2 offset) {
    return layout.placed.emplace_back(Placement{game_data().types.factory(type), centre + offset});
}

Arena& Arena::with_partner() {
    platform.input.plug_pad(0);
    coop = true;
    return *this;
}

Arena& Arena::stand_in_for(SceneId level) {
    for (const char* type : {"player", "cam", "hud", "pause_overlay"}) place(type, {});
    // A closed triangle around the centre, whose last point repeats the first.
    layout.path =
        Path{{centre + Vec2{-200, -200}, centre + Vec2{200, -200}, centre + Vec2{0, 200}, centre + Vec2{-200, -200}}};
    stand_ins[level] = layout;
    return *this;
}

Arena& Arena::brief(SceneId level) {
    // The offset cancels the centre, which gives the corner (0, 0). It must be placed before
    // stand_in_for takes the layout.
    if (level_kind(level).game_mode == GameMode::missions) place("zombie_bomb", -centre);
    stand_in_for(level).launch_at(SceneId::main_menu, language);
    // Set after the launch and before the jump, so that the level opens with them.
    state().play.weather_selected = state().play.weather = weather;
    state().play.coop = coop;
    if (coop) {
        state().devices.gp_1 = Devices::keyboard_and_mouse;
        state().devices.gp_2 = 0;
    }
    jump_to(level);
    return *this;
}

Arena& Arena::begin(SceneId level) {
    brief(level).hold(Key::escape).hold(Key::escape, false).run();
    return aim(0);
}

Arena& Arena::give(Weapon weapon) {
    player().arsenal.give(weapon);
    player().arsenal.select(weapon);
    return *this;
}

Arena& Arena::aim(float heading) {
    // Takes player 1 to be in the middle of the view.
    point_at(scene().views.size / 2.f + along(heading, 100));
    return *this;
}

}  // namespace quorvash
