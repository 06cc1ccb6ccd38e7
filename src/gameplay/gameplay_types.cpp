/*
 * Binds names to the gameplay types that can be made by name. The strings are separate from the
 * C++ names, so renaming a class leaves them valid, while changing a string breaks whatever asks
 * for it. DeadZombie, ZombieSpawned, Blood and Web have no name here, as other objects create them
 * directly.
 */
#include "gameplay/gameplay_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "gameplay/camera/cam.hpp"
#include "gameplay/enemies/spawner.hpp"
#include "gameplay/enemies/spitting_zombies.hpp"
#include "gameplay/enemies/zombie.hpp"
#include "gameplay/enemies/zombie_bomb.hpp"
#include "gameplay/enemies/zombie_explosive.hpp"
#include "gameplay/hazards/fire.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/items/gun_pickup.hpp"
#include "gameplay/items/health_pack.hpp"
#include "gameplay/items/pickup_spawner.hpp"
#include "gameplay/items/powerups.hpp"
#include "gameplay/items/supples.hpp"
#include "gameplay/pause/pause_overlay.hpp"
#include "gameplay/player/player.hpp"

namespace quorvash {

void add_gameplay_types(TypeRegistry& types) {
    types.add<Player>("player");
    types.add<Cam>("cam");
    types.add<Hud>("hud");
    types.add<PauseOverlay>("pause_overlay");

    types.add<Zombie>("zombie");
    types.add<ZombieRanged>("zombie_ranged");
    types.add<ZombieCrawling>("zombie_crawling");
    types.add<ZombieExplosive>("zombie_explosive");
    types.add<ZombieBomb>("zombie_bomb");
    types.add<Spawner>("spawner");
    types.add<Fire>("fire");
    types.add<HayOnFire>("hay_on_fire");

    // One class serves under many names: each entry passes its weapon along, so a kind added to
    // the table gets its pickup here by itself.
    for (const WeaponKind& kind : weapon_kinds) types.add<GunPickup>(kind.pickup_name, kind.weapon);
    types.add<HealthPack>("health_pack");
    types.add<GoldSkull>("gold_skull");
    types.add<PickupSpawner>("pickup_spawner");
    types.add<Supples>("supples");
}

}  // namespace quorvash
