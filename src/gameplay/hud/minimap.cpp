/*
 * Draws a round map centred on player 0, with a blip for each enemy, gun, power-up, unused health
 * pack and supply. Each blip's place comes from its bearing and distance as seen by the player, so
 * the map holds no state of its own. Blips are drawn in turn and the player last, so later ones
 * cover earlier ones.
 */
#include "gameplay/camera/cam.hpp"
#include "gameplay/enemies/par_enemy.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/hud/hud_drawing.hpp"
#include "gameplay/items/gun_pickup.hpp"
#include "gameplay/items/health_pack.hpp"
#include "gameplay/items/powerups.hpp"
#include "gameplay/items/supples.hpp"
#include "gameplay/player/player.hpp"

namespace quorvash {
namespace {

constexpr float inset = 52;
/// With touch the bottom corner belongs to the walking stick.
constexpr float top_with_touch = 115;
/// Whatever is farther sits on the rim.
constexpr float range = 400;
// The rim is 400 * 0.1 = 40 from the centre: something 250 away is drawn at 25, something 900 away
// at 40.
constexpr float map_scale = 0.1;

}  // namespace

void draw_minimap(Canvas& canvas, const Hud& hud) {
    Scene& scene = hud.scene();
    const Player& player = *hud.player(0);
    const Vec2 margin = hud.overscan();
    const bool touch = hud.state().devices.input_mode == InputMode::touch;
    const Vec2 centre{margin.x + inset, touch ? margin.y + top_with_touch : scene.views.size.y - margin.y - inset};
    // Added to every bearing so that the blips turn with the camera; it is 0 while the camera
    // faces north.
    const float turn = Cam::north - hud.cam().heading(0);

    const auto draw_object_mini = [&](const Object& object, Image blip, float scale = 1) {
        // Distance is measured to the object's bounds, so a large object counts from its near
        // side.
        const float distance = std::min(range, object.bounds().distance_to(player.position()));
        canvas.sprite(blip, centre + along(player.heading_to(object) + turn, distance * map_scale), {.scale = scale});
    };

    canvas.sprite(Image::spr_mini_map, centre,
                  {.scale = 0.4f, .angle = hud.cam().rotating() ? -player.drawn_aim() : 0});
    for (const ParEnemy& enemy : scene.all<ParEnemy>()) draw_object_mini(enemy, Image::spr_mini_enemy);
    for (const GunPickup& gun : scene.all<GunPickup>()) draw_object_mini(gun, kind_of(gun.weapon).blip, 0.2);
    for (const ParPowerup& skull : scene.all<ParPowerup>()) {
        // Gold skulls are power-ups too, so they have to be left out by their type.
        if (!dynamic_cast<const GoldSkull*>(&skull)) draw_object_mini(skull, Image::spr_mini_powerup);
    }
    for (const HealthPack& pack : scene.all<HealthPack>()) {
        // A used pack stays in the scene while it heals, but there is nothing left to fetch.
        if (!pack.used()) draw_object_mini(pack, Image::spr_mini_health_pack, 0.4);
    }
    for (const Supples& supplies : scene.all<Supples>()) draw_object_mini(supplies, Image::spr_mini_supplies);
    canvas.sprite(Image::spr_mini_player, centre);
}

}  // namespace quorvash
