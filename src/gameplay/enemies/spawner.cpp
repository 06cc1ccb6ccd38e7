/*
 * Brings zombies out of the portals in shared passes. Each portal's step advances the beat of the
 * first one, once per player, and every fifth count lets all portals spawn. More portals or
 * players therefore mean faster passes: four portals and two players make eight counts a frame.
 */
#include "gameplay/enemies/spawner.hpp"

#include "content_names.hpp"
#include "gameplay/enemies/spitting_zombies.hpp"
#include "gameplay/enemies/zombie.hpp"
#include "gameplay/enemies/zombie_explosive.hpp"
#include "gameplay/hud/hud.hpp"

namespace quorvash {
namespace {

constexpr int beats_to_a_pass = 5;
constexpr float nearest_range = 60;
constexpr float farthest_range = 600;
constexpr float scatter = 25;
constexpr float ranged_chance = 0.15;
constexpr float crawling_chance = 0.25;

}  // namespace

void Spawner::on_create() {
    depth = depths::props;
    expect(Image::txt_zombie_spawner);
    direction = random().heading();
    set_shape(Shape::box(Vec2{2 * scatter}));
}

void Spawner::step() {
    if (paused() || !state().level.wave_started || !hud().more_zombies_due()) return;
    for (int each = 0; each < state().play.player_count(); ++each) scene().first<Spawner>()->count_beat();
}

void Spawner::draw(Canvas& canvas) const {
    draw_model(canvas, PropModel::mod_zombie_spawner, Image::txt_zombie_spawner, placed_at({position(), 2}, direction));
}

void Spawner::count_beat() {
    beat = (beat + 1) % beats_to_a_pass;
    // Only the common zombies are counted, so the other kinds do not hold back a pass.
    if (beat != 0 || at_least(scene().count<Zombie>(), 2 + hud().zombie_speed)) return;
    for (Spawner& portal : scene().all<Spawner>()) portal.spawn();
}

void Spawner::spawn() {
    const float distance = distance_to_nearest_player();
    // Both limits are excluded: a portal works at distances between 60 and 600, neither on top of
    // a player nor far away from all of them.
    if (distance <= nearest_range || distance >= farthest_range) return;
    if (!scene().any<ZombieExplosive>()) scene().create<ZombieExplosive>(position());

    const Vec2 place = position() + random().offset(scatter);
    // The second chance is drawn only if the first fails: 15% ranged, 0.85 * 0.25 or about 21%
    // crawling, and about 64% common.
    if (random().chance(ranged_chance)) {
        scene().create<ZombieRanged>(place);
    } else if (random().chance(crawling_chance)) {
        scene().create<ZombieCrawling>(place);
    } else {
        scene().create<Zombie>(place);
    }
}

}  // namespace quorvash
