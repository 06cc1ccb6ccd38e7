/*
 * Takes a player through each frame: begin_step reads the devices and moves him, step revives him
 * if he is down, collide takes back a move into a solid and lets hazards act on him, and end_step
 * ends the level when nobody has health left. The first player created gets number 0 and brings in
 * his co-op partner. He alone runs the clock and the check for defeat, so neither happens twice in
 * a frame.
 */
#include "gameplay/player/player.hpp"

#include "gameplay/controls/joystick_con.hpp"
#include "gameplay/controls/mouse_controls.hpp"
#include "gameplay/enemies/mother_zombie.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/turrets/turret_ak.hpp"
#include "gameplay/turrets/turret_slow.hpp"
#include "shell/game.hpp"
#include "shell/saves/progress.hpp"

namespace quorvash {
namespace {

constexpr Vec2 partner_offset{-4, 32};
constexpr float kept_velocity = 0.6;
constexpr float least_velocity = 0.06;
constexpr float units_to_a_frame = 16;
constexpr float crawling_frame_speed = 0.5;

constexpr int webbed_frames = 37;
constexpr float webbed_pace = 0.27;
constexpr double revived_per_frame = 0.8;

constexpr int mother_zombie_frames = 5400;
constexpr int frames_between_bites = 15;

constexpr Sound bites[]{Sound::snd_zombie_attack_1, Sound::snd_zombie_attack_2, Sound::snd_zombie_attack_3,
                        Sound::snd_zombie_attack_4};
constexpr VoiceLine last_words[]{voice::gameover_1, voice::gameover_2, voice::gameover_3};

// In missions each difficulty step adds a third: value 0 gives 1.517, and value 1 about 1.85.
double damage_multiplier(const Play& play) {
    return play.in_missions() ? 1.517 + static_cast<int>(play.difficulty) / 3.0 : 1.75;
}

}  // namespace

// In co-op this is at most the player's own pad, and otherwise every connected one. Callers take
// an empty list to mean that he has no pad.
std::vector<int> Player::pads() const {
    const Devices& devices = state().devices;
    std::vector slots =
        state().play.coop ? std::vector{number == 0 ? devices.gp_1 : devices.gp_2} : input().pad_slots();
    std::erase_if(slots, [&](int slot) { return !input().pad_connected(slot); });
    return slots;
}

// Sets only the velocity; move() applies it and then lets it die down.
void Player::walk(float heading, float length) {
    direction = heading;
    velocity = along(heading, length);
}

bool Player::place_turret(TurretKind kind) {
    if (!hud().turret_to_place()) return false;
    if (kind == TurretKind::rifle) {
        scene().create<TurretAk>(position());
    } else {
        scene().create<TurretSlow>(position());
    }
    return true;
}

void Player::hurt(double damage) {
    state().level.not_hit = false;
    red_tint = true;
    // Outside missions, 10 damage costs 17.5 health. The result may fall below 0, which begin_step
    // reads as a knockdown in co-op, and from then on further damage is ignored.
    if (health() >= 0) health() -= damage * damage_multiplier(state().play);
}

void Player::catch_in_web() {
    red_tint = true;
    if (health() >= 0) webbed = webbed_frames;
}

void Player::hear_bite() {
    // However many bites land together, one sound is heard in 15 frames.
    if (bite_heard.running()) return;
    sounds().play(random().pick(bites));
    bite_heard.start(frames_between_bites);
}

void Player::await_mother_zombie() {
    expect(Image::spr_mother_zombie);
    mother_zombie.start(mother_zombie_frames);
}

void Player::announce_bomb() { bomb_line.start(2); }
void Player::announce_health_pack() { health_line.start(25); }

void Player::on_create() {
    depth = depths::players;
    set_sprite(Image::spr_player_0);
    state().level.health.fill(Level::full_health);
    turning = state().options.turning;
    // Slot 0 is still empty when the first player gets here, so he becomes 0 and the next one 1.
    // It must be read before the slot is filled below.
    number = player(0) ? 1 : 0;
    state().level.players[number] = this;
    if (number == 0) {
        join_as_first();
    } else {
        join_as_second();
    }
}

void Player::join_as_first() {
    if (state().play.game_mode == GameMode::onslaught) await_mother_zombie();
    music.start(3);
    if (!state().play.coop) return;
    record_coop_play(game());
    // The partner finds slot 0 taken and joins as second, so he does not create a player in turn.
    scene().create<Player>(position() + partner_offset);
}

void Player::join_as_second() {
    // Without a save slot of his own, player 2 keeps the turning from the options.
    if (const auto slot = state().slots.user_p2) turning = read_turning(saves().open_slot(*slot));
}

void Player::on_scene_start() {
    sounds().stop_music();
    // Both players start with player 1's aim.
    direction_aim = player(0)->direction_aim;
    touch_controls.aiming.direction = direction_aim;
}

void Player::on_scene_end() {
    if (number == 0) clock.save(game());
}

void Player::begin_step() {
    // Cleared before the pause test, so that a hit just before a pause does not leave him red
    // throughout it.
    red_tint = false;
    if (paused()) return;
    if (number == 0) clock.tick(game());

    arsenal.gun_flash = GunFlash::none;
    // Once down he stays down, even with health above 0, until recover() lifts it. Outside co-op
    // this is never set, as end_step ends the level instead.
    knocked_down |= state().play.coop && health() < 0;
    if (knocked_down) {
        frame_speed = crawling_frame_speed;
        return;
    }
    // Counted down before the move, so a web of 37 frames slows 36 moves.
    if (webbed > 0) --webbed;
    read_input();
    move();
}

/// A pad is read last, so that it has the last word on the movement and the input mode.
void Player::read_input() {
    hud().touch_buttons.read(hud());
    const std::vector<int> slots = pads();
    if (number == 0) {
        weapon_and_turret_keys(*this);
        touch_controls.read(*this);
        // In co-op the mouse is player 1's only while he has no pad; alone he can use both.
        if (!state().play.coop || slots.empty()) mouse_controls(*this);
    }
    for (const int slot : slots) joystick_con(*this, slot);
}

// Follows the same order of devices as read_input, so the two must be changed together. It works
// on a copy, and direction_aim keeps its value from the last step.
float Player::drawn_aim() const {
    if (paused() || knocked_down) return direction_aim;
    float aim = direction_aim;
    const std::vector<int> slots = pads();
    if (number == 0) {
        if (const auto finger = touch_controls.finger_aim(*this)) aim = *finger;
        if (const auto pointer = mouse_aim(*this); pointer && (!state().play.coop || slots.empty())) aim = *pointer;
    }
    // A pad turns the aim at a rate: the picture carries on the newest push's turn from the last step to its own time.
    for (const int slot : slots) aim += static_cast<float>(stick_turn(*this, slot) * game().picture_lead());
    return aim;
}

void Player::move() {
    if (webbed > 0) velocity *= webbed_pace;
    move_by(velocity);
    // A velocity of 10 becomes 6 and then 3.6. Since this alone would never reach 0, an axis at
    // 0.06 or less is set to rest.
    velocity *= kept_velocity;
    for (float* axis : {&velocity.x, &velocity.y}) {
        if (at_most(std::abs(*axis), least_velocity)) *axis = 0;
    }
    frame_speed = glm::length(velocity) / units_to_a_frame;
}

void Player::step() {
    if (paused()) return;
    if (knocked_down) recover();
    arsenal.tend_blade();
}

void Player::recover() {
    // Raised to 0 first, so a deep blow does not make the revival longer. Health then grows only
    // while a partner touches him, and he gets up only when it is full.
    health() = std::max(0.0, health());
    if (scene().touching<Player>(*this).any()) health() += revived_per_frame;
    if (health() < Level::full_health) return;
    health() = Level::full_health;
    knocked_down = false;
}

void Player::collide() {
    // Solids come first, so the hazards are those he touches where he ends up.
    if (scene().touching<ParSolid>(*this).any()) slide_along_solids();
    for (ParHazard& hazard : scene().touching<ParHazard>(*this)) hazard.touch(*this);
}

/// The slide is tested against every solid: in a corner it would otherwise carry him into the other wall.
void Player::slide_along_solids() {
    sounds().play_unless_playing(Sound::snd_hit);
    move_to(previous_position());
    // From the old position only one axis is tried at a time, x before y. With (3, 4) left and a
    // wall to the right, (3, 0) is blocked and (0, 4) is taken. If both are blocked, he stops.
    for (const Vec2 slide : {Vec2{velocity.x, 0}, Vec2{0, velocity.y}}) {
        if (!scene().would_touch<ParSolid>(*this, position() + slide)) return move_by(slide);
    }
    velocity = {};
}

void Player::end_step() {
    health_shown = health();
    Level& level = state().level;
    // Exactly 0 has to count, because recover() lifts a knocked-down player's health to 0.
    const auto out_of_health = [](const Player& each) { return each.health() <= 0; };
    // In co-op both must be out of health at the same time, so a partner with some left keeps the
    // level going.
    if (paused() || number != 0 || !std::ranges::all_of(scene().all<Player>(), out_of_health)) return;
    level.player_died = true;
    level.mission_complete = false;
    scene().paused = true;
    sounds().announce(random().pick(last_words));
}

void Player::draw(Canvas& canvas) const {
    const float height = 26 - 0.2f * static_cast<float>(index());  // Partners must not fight over one depth.
    Image body = arsenal.current() == Weapon::none ? Image::spr_player_0 : kind_of(arsenal.current()).in_hand;
    // Later choices win: the pump picture replaces the weapon's, and lying down replaces both.
    if (arsenal.pumping()) body = Image::spr_player_3_pump;
    if (knocked_down) body = Image::spr_player_down;

    // His soft edge must leave no depth, or it would cut a halo out of his partner. In fog he does without it, since
    // only his depth keeps the lower layers from veiling him.
    const bool fog = state().play.weather == Weather::fog;
    const auto edged = canvas.with({.alpha_test = fog ? 128 : 1, .depth_write = fog});
    const float aim = drawn_aim();
    draw_flat(canvas, body, position(), {.frame = frame(), .height = height, .angle = aim});
    if (knocked_down) return draw_label_and_bar(canvas, localised({"Revive", "Reanima"}), shown_health(), 16);

    if (webbed > 0)
        draw_flat(canvas, Image::spr_web, position(), {.height = height + 0.8f, .scale = {0.7, 1}, .angle = aim});
    draw_gun_flash(canvas, aim);
}

void Player::draw_gun_flash(Canvas& canvas, float aim) const {
    // Its glow would light up the fog in a square.
    const auto trimmed = canvas.with({.alpha_test = state().play.weather == Weather::fog ? 80 : 1});
    // The bearing is added to the aim, so a flash keeps its place at the gun as he turns.
    const auto flash = [&](int picture, float bearing, float distance) {
        draw_flat(canvas, Image::spr_gun_flash, position() + along(aim + bearing, distance),
                  {.frame = picture, .height = 27, .angle = aim});
    };
    if (arsenal.gun_flash == GunFlash::single) flash(0, -14.04, 30);
    if (arsenal.gun_flash == GunFlash::twin) {
        flash(1, -37.57, 18);
        flash(2, 37.57, 18);
    }
}

void Player::on_mother_zombie_due() { scene().create<MotherZombie>(); }
void Player::on_music_due() { sounds().play_music(); }
void Player::on_bomb_line_due() { sounds().announce(voice::nuke); }

void Player::on_health_line_due() {
    // During a pause the line is put off by 4 frames at a time, so it is not lost.
    if (paused()) return health_line.start(4);
    sounds().announce(voice::health_pickup);
}

}  // namespace quorvash
