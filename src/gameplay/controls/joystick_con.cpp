/*
 * Turns one pad's sticks and buttons into walking, aiming, firing, turrets and weapon changes. The
 * left stick is read before the right one, so a step is walked by the aim from before that step's
 * turn. Turning marks the pad as the latest, while the other actions note it as used.
 */
#include "gameplay/controls/joystick_con.hpp"

#include "gameplay/player/player.hpp"
#include "shell/input/input.hpp"

namespace quorvash {
namespace {

using enum PadControl;

constexpr float walking_dead_zone = 0.5;
constexpr float turning_dead_zone = 0.35;
constexpr float stick_speed = 4.5;
/// A push with less than this share to the side is straight ahead or back.
constexpr float straight_band = 0.04;

bool walk(Player& player, Vec2 stick) {
    // Past this test the stick's length is above 0.5, so the division below never meets zero.
    if (std::max(std::abs(stick.x), std::abs(stick.y)) <= walking_dead_zone) return false;
    const float sideways = stick.x / glm::length(stick);
    // Outside the band the share is stretched to start from 0 at its edge, so that the push does
    // not jump there: 0.52 becomes 0.48 / 0.96 = 0.5.
    const Vec2 push = std::abs(sideways) > straight_band
                          ? Vec2{(sideways - std::copysign(straight_band, sideways)) / (1 - straight_band), stick.y}
                          : Vec2{0, std::min(1.f, stick.y + stick.x)};
    // Straight ahead on the stick is heading 90, so taking 90 off makes it follow the aim.
    player.walk(player.direction_aim + heading_of(push) - 90, stick_speed * glm::length(push));
    return true;
}

bool turn(Player& player, int slot) {
    const double turned = stick_turn(player, slot);
    player.direction_aim += turned;
    return turned != 0;
}

bool cycle_weapons(Player& player, int slot) {
    if (player.input().pad_button_pressed(slot, {dpad_left, dpad_up, shoulder_l})) {
        player.arsenal.previous_weapon();
    } else if (player.input().pad_button_pressed(slot, {dpad_right, dpad_down, shoulder_r})) {
        player.arsenal.next_weapon();
    } else {
        return false;
    }
    return true;
}

}  // namespace

double stick_turn(const Player& player, int slot) {
    const float stick = player.input().pad_axis_value(slot, axis_rh);
    if (std::abs(stick) <= turning_dead_zone) return 0;
    return (player.turning.invert ? 1 : -1) * player.turning.turn_speed * stick;
}

void joystick_con(Player& player, int slot) {
    const Input& input = player.input();
    Devices& devices = player.state().devices;

    bool used = walk(player, input.left_stick(slot));
    if (turn(player, slot)) devices.latest_gp = slot;
    if (player.arsenal.can_fire() && input.pad_button_held(slot, {trigger_l, trigger_r})) {
        player.arsenal.player_shoot();
        used = true;
    }
    if (input.pad_button_pressed(slot, {face4})) used |= player.place_turret(TurretKind::rifle);
    if (input.pad_button_pressed(slot, {face3})) used |= player.place_turret(TurretKind::slowing);
    // `|=` calls its right side even when `used` is already true, so firing does not hold up a
    // weapon change.
    used |= cycle_weapons(player, slot);
    if (used) devices.note_pad_used(slot);
}

}  // namespace quorvash
