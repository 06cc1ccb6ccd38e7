/*
 * Looks down on each player from above, with the view either fixed to north or turning with his
 * aim, and lights the scene by the weather settled on creation. The power-ups are flags in the
 * level state, which this object raises and its timers lower again. The groans come from a timer
 * that starts itself anew each time it runs out.
 */
#include "gameplay/camera/cam.hpp"

#include "gameplay/enemies/zombie.hpp"
#include "gameplay/enemies/zombie_explosive.hpp"
#include "gameplay/player/player.hpp"
#include "shell/input/input.hpp"
#include "shell/screen_shape.hpp"
#include "shell/sound/sounds.hpp"

namespace quorvash {
namespace {

using enum Sound;

constexpr float eye_height = 600;
constexpr float far_plane = 750;
constexpr float lamp_height = 192;
constexpr int longest_silence = 300;

constexpr Sound groans[]{snd_zombies_1, snd_zombies_2, snd_zombies_3, snd_zombies_4};
constexpr Sound level_sounds[]{snd_zombies_1,
                               snd_zombies_2,
                               snd_zombies_3,
                               snd_zombies_4,
                               snd_zombie_attack_1,
                               snd_zombie_attack_2,
                               snd_zombie_attack_3,
                               snd_zombie_attack_4,
                               snd_squish,
                               snd_spider_web,
                               snd_door,
                               snd_hit,
                               snd_crate,
                               snd_supplies_smash,
                               snd_supplies_smash_2,
                               snd_supplies_smash_3,
                               snd_health_pack,
                               snd_saw,
                               snd_mini_gun,
                               snd_shoty,
                               snd_gun,
                               snd_pickup,
                               snd_turret};

constexpr Colour midday_ambient{40, 40, 40};
constexpr Colour fog_ambient{44, 50, 56};
constexpr Colour night_ambient{15, 19, 36};
constexpr Colour night_light{187, 187, 187};

/// A wider view sees somewhat more to the sides and somewhat less ahead, so that no shape of window is best.
float vertical_field_of_view(float aspect) {
    // At the tallest shape the bracket equals the aspect, so the angle is 2 * 30 = 60 degrees.
    // Beyond that only a third of the added aspect goes into the width, so half_width / aspect
    // falls and the vertical angle narrows.
    constexpr float tallest = 1 / widest_view;
    const float half_width = std::tan(radians(30)) * (tallest + (aspect - tallest) / 3);
    return 2 * degrees(std::atan(half_width / aspect));
}

}  // namespace

void Cam::on_create() {
    depth = depths::camera;
    Play& play = state().play;
    // This has to come before the fog check below, which goes by the result. Missions and a
    // weather already selected are left as they are.
    if (!play.in_missions() && !play.weather_selected) play.weather = random().pick(weathers);
    if (play.weather == Weather::fog) scene().create("fog", position());
    // The flags lie in the level state, but the timers that clear them belong to this camera and
    // are not running yet, so both must begin switched off.
    state().level.one_shot = state().level.penetration = false;
    groan.start(random().delay(longest_silence));
}

void Cam::on_scene_end() {
    for (const Sound sound : level_sounds) sounds().stop(sound);
}

void Cam::draw(Canvas& canvas) const {
    const Vec2 view = scene().views.size;
    const float aspect = view.x / view.y;
    const Vec2 centre = player(canvas.view())->position();
    // The tiny level part of `forward` keeps it from being parallel to `up`, which would leave the
    // view's rotation undefined. It also decides which heading is at the top of the picture.
    canvas.look_through({.eye = {centre, eye_height},
                         .forward = {along(heading(canvas.view())), -eye_height},
                         .up = {0, 0, 1},
                         .field_of_view = vertical_field_of_view(aspect),
                         .aspect = aspect,
                         .far_plane = far_plane},
                        lights(aspect));
}

// Alone, the input mode decides. In co-op view 1 turns in any case, and view 0 only while the pad
// in gp_1 is connected.
bool Cam::rotating(int view) const {
    const Devices& devices = state().devices;
    if (!state().play.coop) return devices.input_mode == InputMode::gamepad;
    return view == 1 || input().pad_connected(devices.gp_1);
}

float Cam::heading(int view) const { return rotating(view) ? player(view)->drawn_aim() : north; }

// A second call while it runs sets the time anew and does not add to what is left. It needs at
// least 1 frame, as the timer would otherwise never lower the flag.
void Cam::start_one_shot_kills(int frames) {
    state().level.one_shot = true;
    one_shot_ends.start(frames);
}

void Cam::start_penetration(int frames) {
    state().level.penetration = true;
    penetration_ends.start(frames);
}

void Cam::on_groan() {
    // Started before the check, because a timer runs out only once: a pause or an empty floor
    // skips one groan and does not end them all.
    groan.start(random().delay(longest_silence));
    if (!paused() && (scene().any<Zombie>() || scene().any<ZombieExplosive>())) sounds().play(random().pick(groans));
}

Lights Cam::lights(float aspect) const {
    const Weather weather = state().play.weather;
    if (weather == Weather::midday) {
        return {midday_ambient, {Light::directional({1, 1, -1}, white), Light::directional({-1, -1, -1}, white)}};
    }

    const bool night = weather == Weather::night;
    // A wide view sees further to the sides, so its lamps reach further: 16:9 is about 1.78 and
    // gets 500, 21:9 is about 2.33 and gets 550.
    const float night_range = aspect > 1.8f ? 550 : 500;
    Lights lamps{night ? night_ambient : fog_ambient};
    for (const Player& bearer : scene().all<Player>()) {
        const Vec3 above_him{bearer.position(), lamp_height};
        lamps.sources[bearer.index()] =
            night ? Light::point(above_him, night_range, night_light) : Light::point(above_him, 1000, white);
    }
    return lamps;
}

}  // namespace quorvash
