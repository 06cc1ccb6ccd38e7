/*
 * Adds a spitting cycle to the walking zombie, with one subclass that spits blood and one that
 * spits webs. act() counts `shoot_alarm` down in the begin step, and spits once it is at zero and
 * the target is near. look_at_target() decides in the end step whether the zombie stands still in
 * the next frame.
 */
#include "gameplay/enemies/spitting_zombies.hpp"

#include "gameplay/enemies/zombie.hpp"
#include "gameplay/hazards/blobs.hpp"
#include "shell/sound/sounds.hpp"

namespace quorvash {
namespace {

// ParZombie keeps a reference to its kind, so these constants have to outlive the zombies.
constexpr ZombieKind ranged{
    .variants = {Image::spr_zombie_ranged_1, Image::spr_zombie_ranged_2, Image::spr_zombie_ranged_3},
    .spawned_scale = 0.6,
    .full_scale = 0.95};
constexpr ZombieKind crawling{
    .variants = {Image::spr_zombie_crawling_1, Image::spr_zombie_crawling_2, Image::spr_zombie_crawling_3},
    .spawned_scale = 0.5,
    .full_scale = 0.85,
    .drawn_scale = 0.888};

constexpr float spitting_distance = 110;
constexpr float standing_distance = 30;
constexpr int warning_frames = 15;
constexpr double spit_damage = 2;

}  // namespace

void SpittingZombie::draw(Canvas& canvas) const {
    // The load also stays in view while the alarm rests at zero, waiting for a target within
    // reach.
    if (shoot_alarm < warning_frames) draw_load(canvas);
    ParZombie::draw(canvas);
}

void SpittingZombie::act() {
    if (shoot_alarm > 0) {
        --shoot_alarm;
    } else if (attacking() && distance_to(target()) < spitting_distance) {
        spit();
        shoot_alarm = reload_frames;
    }
    // ParZombie::begin_step() sets `frame_speed` before it calls act(), so the animation has to be
    // stopped here, after that.
    if (too_close) frame_speed = 0;
    ParZombie::act();
}

void SpittingZombie::look_at_target() {
    too_close = distance_to(target()) < standing_distance && clear_line_to(target(), Against::bounds);
    // walk() is skipped while it stands, so nothing else would turn it, and the next spit goes
    // along `direction`.
    if (too_close) direction = heading_to(target());
}

ZombieRanged::ZombieRanged() : SpittingZombie{ranged} {}

bool ZombieRanged::yields_to(const ParZombie& other) const { return walks_upright(other); }

void ZombieRanged::spit() {
    sounds().play(Sound::snd_squish);
    // spit() has to follow create(), since Blob::on_create() gives a random heading and a lower
    // speed.
    scene().create<Blood>(position(), spit_damage).spit(direction);
}

void ZombieRanged::draw_load(Canvas& canvas) const {
    for (const float side : {-1.f, 1.f}) {
        // The hands come out about 13 ahead of the centre and 10 to either side.
        const Vec2 hand = position() + along(drawn_angle() + side * 37.57f, 17);
        draw_flat(canvas, Image::spr_blood, hand, {.height = drawn_height() - 1, .scale = 0.3f});
    }
}

ZombieCrawling::ZombieCrawling() : SpittingZombie{crawling} {}

bool ZombieCrawling::yields_to(const ParZombie& other) const {
    // Crawlers also wait for older crawlers, while an upright zombie does not wait for a crawler.
    return walks_upright(other) || dynamic_cast<const ZombieCrawling*>(&other);
}

void ZombieCrawling::spit() {
    sounds().play(Sound::snd_spider_web);
    scene().create<Web>(position()).spit(direction);
}

void ZombieCrawling::draw_load(Canvas& canvas) const {
    draw_flat(canvas, Image::spr_web_mass, position() + along(drawn_angle(), 22), {.height = drawn_height() - 1});
}

}  // namespace quorvash
