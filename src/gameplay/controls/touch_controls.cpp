/*
 * Works two sticks from the first two pointers, giving each finger to a stick by the half of the
 * view it is on. The sticks are read only in touch mode and outside co-op, and a change of mode
 * comes after them, so it counts from the next call. The aiming stick prefers an enemy near its
 * direction, and once pushed far enough it fires until no finger is left on its half. That firing
 * flag lasts from step to step and also decides whether the aim snaps or swings.
 */
#include "gameplay/controls/touch_controls.hpp"

#include "gameplay/enemies/par_enemy.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/player/player.hpp"
#include "shell/input/input.hpp"

namespace quorvash {
namespace {

constexpr float corner_inset = 85;
constexpr float walking_dead_zone = 20;
constexpr float full_deflection = 40;
constexpr float firing_deflection = 8;

constexpr float assist_range = 400;
constexpr float assist_range_with_saw = 100;
constexpr float assist_angle = 25;

constexpr float snap_below = 9;
constexpr float snap_above = 110;
constexpr float slowest_turn = 8;

/// The heading of the nearest enemy in sight that lies roughly where the stick points, else the stick's own.
float assisted(const Player& player, float pushed) {
    float heading = pushed;
    float limit = player.arsenal.current() == Weapon::saw ? assist_range_with_saw : assist_range;
    // The limit shrinks to the distance of each enemy accepted, so the nearest wins in whatever
    // order they come: after one at 300, another at 350 is passed over. The angle is measured from
    // the push itself, so an accepted enemy does not shift the cone for the next.
    for (const ParEnemy& enemy : player.scene().within<ParEnemy>(player, limit)) {
        const bool ahead = std::abs(turn_between(pushed, player.heading_to(enemy))) < assist_angle;
        if (!ahead || player.distance_to(enemy) >= limit || !player.clear_line_to(enemy, Against::bounds)) continue;
        heading = player.heading_to(enemy);
        limit = player.distance_to(enemy);
    }
    return heading;
}

float swung_towards(float aim, float target) {
    const float turn = turn_between(aim, target);
    // A turn of 60 moves the aim by 20, and one of 12 by the least step of 8. Since that least
    // step is smaller than snap_below, a swing cannot overshoot its target.
    if (std::abs(turn) < snap_below || std::abs(turn) > snap_above) return target;
    return aim + std::copysign(std::max(slowest_turn, std::abs(turn) / 3), turn);
}

}  // namespace

void TouchControls::read(Player& player) {
    Devices& devices = player.state().devices;
    if (devices.input_mode == InputMode::touch) {
        if (!player.state().play.coop) read_sticks(player);
        if (devices.touch_or_mouse == PointerKind::mouse) devices.input_mode = InputMode::mouse;
    } else if (devices.input_mode == InputMode::mouse && player.input().pointer().left.held) {
        devices.set_input_mode_touch_or_mouse();
    }
}

std::optional<float> TouchControls::finger_aim(const Player& player) const {
    const Input& input = player.input();
    if (player.state().devices.input_mode != InputMode::touch || player.state().play.coop) return std::nullopt;
    if (!aiming.touched || fire) return std::nullopt;
    for (const int pointer : {0, 1}) {
        if (player.hud().touch_buttons.holds(pointer) || !input.pointer(pointer).left.held) continue;
        const Vec2 push = input.pointer_position(pointer) - aiming.centre;
        if (input.pointer_position(pointer).x > player.scene().views.size.x / 2 && push != Vec2{})
            return assisted(player, heading_of(push));
    }
    return std::nullopt;
}

void TouchControls::return_to_corners(Vec2 view_size) {
    // Each assignment replaces the whole stick, so deflection, direction and touched are cleared
    // too. In a view of 800 by 480 the centres are (85, 395) and (715, 395).
    walking = {.centre = {corner_inset, view_size.y - corner_inset}};
    aiming = {.centre = view_size - corner_inset};
}

void TouchControls::read_sticks(Player& player) {
    const Input& input = player.input();
    const Vec2 view_size = player.scene().views.size;
    if (!player.state().options.floating_joys) return_to_corners(view_size);
    walking.touched = aiming.touched = false;

    bool aiming_held = false;
    for (const int pointer : {0, 1}) {
        if (player.hud().touch_buttons.holds(pointer)) continue;
        const bool held = input.pointer(pointer).left.held;
        if (input.pointer_position(pointer).x <= view_size.x / 2) {
            work_walking_stick(player, pointer);
        } else if (held) {
            work_aiming_stick(player, pointer);
            aiming_held = true;
        }
    }
    // Only when no finger holds the aiming half does the firing end.
    if (aiming_held) return;
    aiming.deflection = 0;
    fire = false;
}

Vec2 TouchControls::push_on(Stick& stick, const Player& player, int pointer) {
    const ButtonState& touch = player.input().pointer(pointer).left;
    const Vec2 place = player.input().pointer_position(pointer);
    // Stays true from the first fresh press on. Until then a finger that was already down neither
    // walks nor marks a stick as touched.
    control_start |= touch.pressed;
    // A floating stick is centred under the new finger, so its push starts from zero.
    if (touch.pressed && player.state().options.floating_joys) stick.centre = place;
    stick.touched |= control_start && touch.held;
    return place - stick.centre;
}

void TouchControls::work_walking_stick(Player& player, int pointer) {
    const Vec2 push = push_on(walking, player, pointer);
    if (!control_start || !player.input().pointer(pointer).left.held) return;
    walking.deflection = glm::length(push);
    walking.direction = heading_of(push);
    if (at_most(walking.deflection, walking_dead_zone)) return;
    // A deflection of 30 walks at three quarters of full speed, and 40 or more at full speed. The
    // dead zone of 20 means that the slowest walk is just over half.
    player.walk(walking.direction, std::min(1.f, walking.deflection / full_deflection) * Player::walking_speed);
}

void TouchControls::work_aiming_stick(Player& player, int pointer) {
    const Vec2 push = push_on(aiming, player, pointer);
    aiming.deflection = glm::length(push);
    // A finger right on the centre has no heading, so the last direction is kept.
    if (aiming.deflection > 0) aiming.direction = heading_of(push);

    // A fresh touch snaps the aim; while it fires, the aim swings.
    const float target = assisted(player, aiming.direction);
    // `fire` still holds the last step's answer here, so the step that begins the firing snaps and
    // the swing starts with the next.
    player.direction_aim = fire ? swung_towards(player.direction_aim, target) : target;
    fire |= aiming.deflection > firing_deflection;
    if (fire) player.arsenal.player_shoot();
}

}  // namespace quorvash
