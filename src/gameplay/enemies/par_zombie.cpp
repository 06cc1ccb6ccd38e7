/*
 * Runs a walking zombie through each frame: the begin step lets act() notice its death and then
 * grows or walks it, collide() burns it or takes its step back, and the end step settles what the
 * next frame works with. There the target, `attack` and, through look_at_target(), `too_close` are
 * decided. The subclass supplies the ZombieKind, its manners towards other zombies and what it
 * does near its target. Missions start it idle and at full size; elsewhere one that rises from a
 * portal grows while ZombieSpawned holds it.
 */
#include "gameplay/enemies/par_zombie.hpp"

#include "gameplay/enemies/dead_zombie.hpp"
#include "gameplay/enemies/zombie_spawned.hpp"
#include "gameplay/hazards/fire.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/items/supples.hpp"
#include "gameplay/player/player.hpp"

namespace quorvash {
namespace {

constexpr float growth = 0.05;
constexpr double burn_damage = 0.3;
constexpr float waking_distance = 96;
constexpr float widest_wiggle = 5;
constexpr float wiggle_step = 0.05;

/// Up to this many kills a spawned zombie hurries only when it is near its target.
constexpr int kills_until_restless = 150;
constexpr float hurrying_distance = 150;

/// The share of a turn that the picture makes up in a step: more for a longer step.
constexpr float facing_ease(float length) { return std::min(0.5f, 0.06f + 0.12f * length); }

}  // namespace

void ParZombie::on_create() {
    depth = depths::actors;
    set_sprite(random().pick(kind.variants));
    set_angle(0);  // Only the picture turns: a turning box would catch in doorways.
    direction = random().heading();
    facing = direction;
    height_jitter = random().real(1);
    alert_area = Rect::at({}, scene().size);

    const bool placed = state().play.in_missions();
    hp = placed ? placed_hp() : spawned_hp();
    attack = !placed;
    finished_spawning = placed || !rises_from_portal();
    if (finished_spawning) {
        set_scale(scale() * kind.full_scale);
    } else {
        set_scale(kind.spawned_scale);
        scene().create<ZombieSpawned>(position(), *this);
    }
    // end_step() measures the distance to target() before it chooses again, so there has to be a
    // target from the start.
    choose_target();
}

void ParZombie::begin_step() {
    if (paused()) return;
    const bool idle = state().play.in_missions() && !attack;
    frame_speed = idle ? 0 : 0.1f * (hud().zombie_speed + attack);

    walked = false;
    act();
    // act() may have killed it, and a dead zombie must not grow or walk.
    if (!alive()) return;
    colour = white;
    if (!finished_spawning) {
        // Growth ends at full size even if the portal's animation runs on: from 0.6 to 1 takes
        // about eight frames.
        set_scale(std::min(kind.full_scale, scale().x + growth));
    } else if (!idle && !too_close) {
        walk();
    }
}

void ParZombie::collide() {
    for ([[maybe_unused]] const Fire& flame : scene().touching<Fire>(*this)) {
        colour = red;
        hp -= burn_damage;
    }

    // One that has not moved has no step to take back.
    if (position() == previous_position()) return;
    // Only the younger of two gives way. Without the age test both could step back in each frame
    // and stay stuck.
    const auto has_right_of_way = [&](const ParZombie& other) {
        const Vec2 moved = other.position() - other.previous_position();
        return other.older_than(*this) && moved.x != 0 && moved.y != 0 && yields_to(other);
    };
    if (std::ranges::any_of(scene().touching<ParZombie>(*this), has_right_of_way)) move_to(previous_position());
}

void ParZombie::end_step() {
    visible_if_close();
    if (paused()) return;
    if (state().play.in_missions()) {
        if (!attack) wait_for_alert();
    } else if (state().level.score < kills_until_restless) {
        // From 150 kills on this branch is skipped, so a zombie created then keeps the `attack`
        // that on_create() set.
        attack = distance_to(target()) < hurrying_distance;
    }
    choose_target();
    look_at_target();
    // Without a walk there is nothing to smooth, so the picture snaps to `direction`. This is what
    // shows the writhing in the portal.
    if (!walked) facing = direction;
}

void ParZombie::draw(Canvas& canvas) const {
    draw_flat(canvas, {.frame = frame(),
                       .height = drawn_height(),
                       .scale = scale() * kind.drawn_scale,
                       .angle = drawn_angle(),
                       .colour = get_shade(colour)});
}

void ParZombie::touch(Player& victim) {
    ParEnemy::touch(victim);
    victim.hear_bite();
}

double ParZombie::spawned_hp() const { return 50 + state().level.score / 2.0; }
double ParZombie::placed_hp() const { return 75 + 2 * state().play.map; }

void ParZombie::act() {
    if (!below(hp, 0)) return;
    scene().create<DeadZombie>(position());
    die();
}

void ParZombie::walk() {
    // `attack` counts as 1 here. With a zombie_speed of 2 an attacking zombie steps 2, or about
    // 0.54 while slowed.
    const float length = (attack + hud().zombie_speed / 2) * pace();
    steering.step<ParSolid>(*this, target().position(), length);
    facing += turn_between(static_cast<float>(facing), direction) * facing_ease(length);
    walked = true;
}

void ParZombie::choose_target() {
    const Object* wanted = goes_for_supplies() ? scene().first<Supples>() : nullptr;
    if (!wanted) {
        const Player& nearest = nearest_player();
        // If the nearest player is down, it turns to player 1 when player 0 is down, and otherwise
        // to player 0.
        wanted = !nearest.down() ? &nearest : player(player(0)->down() ? 1 : 0);
    }
    if (chased.get() != wanted) chased = wanted;
}

void ParZombie::wait_for_alert() {
    const auto trespasses = [&](const Player& each) { return alert_area.contains(each.position()); };
    // Any wound shows as `hp` below its starting value, so a shot wakes it from outside the area
    // too.
    if (hp < placed_hp() || std::ranges::any_of(scene().all<Player>(), trespasses)) {
        wake();
        // wake() does not call on further neighbours, so the alarm spreads no more than 96 from
        // the zombie that raised it.
        for (ParZombie& neighbour : scene().within<ParZombie>(*this, waking_distance)) neighbour.wake();
        return;
    }
    // The sign is taken from the side it is on, so it swings back from either end, about 100
    // frames after leaving the middle.
    if (std::abs(wiggle) > widest_wiggle) wiggle_dir = wiggle > 0 ? -1 : 1;
    wiggle += wiggle_step * wiggle_dir;
}

void ParZombie::wake() {
    attack = true;
    wiggle = 0;
}

}  // namespace quorvash
