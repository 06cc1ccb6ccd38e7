/*
 * Turns an Intent into held and tapped controls, on a pad or on the keys and the mouse. The device
 * is settled once, at construction. Walking and firing are set afresh on each call, so whatever is
 * no longer wanted is released, while weapons and turrets are worked by single taps.
 */
#include "autoplay/bot/hands.hpp"

namespace quorvash {

namespace {

using enum PadControl;

// In the order of row_of, which picks the key.
constexpr Key weapon_keys[weapon_count]{Key::digit_1, Key::digit_2, Key::digit_3, Key::digit_4, Key::digit_5};
constexpr float crosshair_distance = 100;
/// A pad turns slowly, and holds its fire until it is this nearly on target.
constexpr float on_target = 12;

}  // namespace

Hands::Hands(Driver& driver, const Player& player) : driver{driver}, player{player} {
    if (player.state().play.coop && !player.pads().empty()) pad = player.pads().front();
}

void Hands::work(const Intent& intent) { pad ? work_pad(intent) : work_keys_and_mouse(intent); }

void Hands::let_go() {
    if (pad) {
        push_sticks({}, 0);
        driver.hold(*pad, trigger_r, false);
    } else {
        walk_by_keys({});
        driver.hold_pointer(false);
    }
}

void Hands::work_keys_and_mouse(const Intent& intent) {
    // No walk becomes a zero vector, which lets go of all four keys.
    walk_by_keys(intent.walk ? along(*intent.walk) : Vec2{});
    // Only the direction from the middle of the view matters for the aim. Without one the pointer
    // stays where it was.
    if (intent.aim) driver.point_at(driver.scene().views.size / 2.f + along(*intent.aim, crosshair_distance));
    driver.hold_pointer(intent.fire);
    if (intent.weapon != Weapon::none)
        tap_if(intent.weapon != player.arsenal.current(), weapon_keys[row_of(intent.weapon)]);
    tap_if(intent.place_turret == TurretKind::rifle, Key::x);
    tap_if(intent.place_turret == TurretKind::slowing, Key::c);
    tap_if(intent.pick_up_turret, Key::f);
}

void Hands::work_pad(const Intent& intent) {
    const float turn = intent.aim ? turn_between(player.direction_aim, *intent.aim) : 0;
    // The stick goes all the way over until the rest of the turn fits into one frame, then only as
    // far as needed: with a turn speed of 4, a turn of 2 gives half.
    const float deflection = std::clamp<float>(turn / player.turning.turn_speed, -1, 1);
    // The left stick walks by the way he faces, which is up.
    push_sticks(intent.walk ? along(*intent.walk - player.direction_aim + 90) : Vec2{},
                player.turning.invert ? deflection : -deflection);
    // With no aim the turn is 0, so fire is not held back.
    driver.hold(*pad, trigger_r, intent.fire && std::abs(turn) < on_target);
    // This control names no weapon, so it is tapped once a call until the wanted one is in hand.
    tap_if(intent.weapon != Weapon::none && intent.weapon != player.arsenal.current(), shoulder_r);
    tap_if(intent.place_turret == TurretKind::rifle, face4);
    tap_if(intent.place_turret == TurretKind::slowing, face3);
    tap_if(intent.pick_up_turret, face1);
}

void Hands::tap_if(bool wanted, Key key) {
    if (wanted) driver.hold(key).hold(key, false);
}

void Hands::tap_if(bool wanted, PadControl control) {
    if (wanted) driver.hold(*pad, control).hold(*pad, control, false);
}

void Hands::walk_by_keys(Vec2 way) {
    constexpr float pushed = 0.5;
    // A diagonal has about 0.71 on both axes and presses two keys, while a straight way presses
    // one. Setting all four each time releases the old ones.
    driver.hold(Key::d, way.x > pushed).hold(Key::a, way.x < -pushed);
    driver.hold(Key::s, way.y > pushed).hold(Key::w, way.y < -pushed);
}

void Hands::push_sticks(Vec2 left, float right) {
    driver.push(*pad, axis_lh, left.x).push(*pad, axis_lv, left.y).push(*pad, axis_rh, right);
}

}  // namespace quorvash
