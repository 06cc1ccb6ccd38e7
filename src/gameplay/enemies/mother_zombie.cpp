/*
 * Moves one huge enemy along the scene's path and has her leave litters of explosive zombies
 * behind. `travelled` is her distance along that path, and stride() turns it into position and
 * heading, both at the start and in each begin step. A timeline sets the moments for
 * release_babies(), which may still decline one.
 */
#include "gameplay/enemies/mother_zombie.hpp"

#include "gameplay/enemies/dead_zombie.hpp"
#include "gameplay/enemies/zombie_explosive.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/player/player.hpp"

namespace quorvash {
namespace {

constexpr float stride_length = 2;
constexpr float walking_height = 104;
constexpr double timeline_speed = 0.1;
constexpr int litter = 3;
constexpr int most_babies = 27;

constexpr int start_places = 20;
constexpr float starting_distance = 300;

}  // namespace

void MotherZombie::on_create() {
    depth = depths::overhead;
    set_sprite(Image::spr_mother_zombie);
    frame_speed = 1;
    hp = 600 + 3 * state().level.score;
    start_near_a_player();
}

void MotherZombie::on_destroy() {
    player(0)->await_mother_zombie();
    scene().create<DeadZombie>(position(), Image::spr_mother_zombie_dead).set_angle(drawn_angle());
}

void MotherZombie::begin_step() {
    if (paused()) return;
    if (below(hp, 0)) return die();
    colour = white;
    stride(stride_length);
    // The cap is tested before a litter, and 27 is nine litters of 3, so the count lands on it
    // exactly.
    if (babies_spawned < most_babies) babyzombie_spawn.advance(timeline_speed, [&](std::size_t) { release_babies(); });
}

void MotherZombie::draw(Canvas& canvas) const {
    const auto unlit = canvas.with({.lighting = false});
    canvas.sprite(sprite(), position(),
                  {.frame = frame(), .height = walking_height, .angle = drawn_angle(), .colour = get_shade(colour)});
}

void MotherZombie::start_near_a_player() {
    const Path& path = scene().path();
    for (const Player& each : scene().all<Player>()) {
        for (int place = 0; place < start_places; ++place) {
            const float distance = path.length() * place / start_places;
            // A later match replaces an earlier one. The places lie at 0, 5, 10 and so on up to
            // 95% of the path; with none in reach she starts at distance 0.
            if (glm::distance(path.at(distance).position, each.position()) < starting_distance) travelled = distance;
        }
    }
    stride(0);
}

void MotherZombie::stride(float length) {
    travelled += length;
    const Path::Place place = scene().path().at(travelled);
    move_to(place.position);
    direction = place.heading;
}

void MotherZombie::release_babies() {
    // A litter skipped here does not count towards the cap.
    if (!hud().more_zombies_due() || scene().touching<ParSolid>(*this).any()) return;
    for (int baby = 0; baby < litter; ++baby) scene().create<ZombieExplosive>(position());
    babies_spawned += litter;
}

}  // namespace quorvash
