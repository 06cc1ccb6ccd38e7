/*
 * Stages fights and hands them to the gallery as poses. Each pose first settles what the level
 * starts with, such as its ground, a partner or a pad, then begins the level, adds its zombies,
 * turrets and items, and in most cases plays some frames. The order matters, because the things
 * are added to the scene that begin sets up. The picture shows the moment at which the pose
 * returns.
 */
#include <fmt/core.h>

#include "gallery/editions.hpp"
#include "gallery/showground.hpp"
#include "gallery/subjects.hpp"
#include "gameplay/camera/cam.hpp"
#include "gameplay/enemies/dead_zombie.hpp"
#include "gameplay/enemies/mother_zombie.hpp"
#include "gameplay/enemies/spawner.hpp"
#include "gameplay/enemies/spitting_zombies.hpp"
#include "gameplay/enemies/zombie.hpp"
#include "gameplay/enemies/zombie_bomb.hpp"
#include "gameplay/enemies/zombie_explosive.hpp"
#include "gameplay/hazards/blobs.hpp"
#include "gameplay/hazards/fire.hpp"
#include "gameplay/items/gun_pickup.hpp"
#include "gameplay/items/health_pack.hpp"
#include "gameplay/items/powerups.hpp"
#include "gameplay/turrets/turret_ak.hpp"
#include "gameplay/turrets/turret_slow.hpp"
#include "world/piece_sizes.hpp"

namespace quorvash {
namespace {

constexpr int pad = 0;
// Enough for the horde to stand through the firing until the picture is taken.
constexpr double too_tough_to_die = 5000;

// The yards are picked by their place in the array, so a new order there changes the scenery here.
constexpr const ShowgroundYard& farm = showground_yards[2];
constexpr const ShowgroundYard& beach = showground_yards[3];

Arena& on(Arena& arena, std::string_view floor) {
    // The piece is stretched to 1024 by 1024 whatever its own size: one of 256 by 128 is scaled by
    // 4 and 8. A floor with no known size throws, and the gallery reports the picture as failed.
    arena.place(floor, {}).scale = Vec2{1024} / piece_size(floor).value();
    return arena;
}

Arena& in(Arena& arena, const ShowgroundYard& yard) { return arena.set_in(showground_scenery(), yard.centre); }

/// With every weapon, and no portal to send in uninvited zombies.
void begin(Arena& arena, SceneId level = SceneId::mission_facility) {
    arena.begin(level);
    for (Spawner& portal : arena.scene().all<Spawner>()) portal.destroy();
    // In co-op this arms the partner too.
    for (Player& player : arena.scene().all<Player>()) {
        for (const WeaponKind& kind : weapon_kinds) player.arsenal.give(kind.weapon);
    }
}

// The pointer is left down, so firing goes on in any frames played afterwards. After the given
// frames it waits up to 30 more for a muzzle flash, and the picture is taken even if none comes.
void hold_fire(Arena& arena, Weapon weapon, int frames) {
    arena.give(weapon).hold_pointer().run(frames);
    std::ignore = arena.run_until([&] { return arena.player().arsenal.gun_flash != GunFlash::none; }, 30);
}

void add_horde(Arena& arena) {
    for (const Vec2 place : {Vec2{190, -10}, {230, 30}, {215, -50}, {-170, 60}, {260, 0}}) arena.add<Zombie>(place);
    arena.add<ZombieRanged>({120, -110});
    arena.add<ZombieCrawling>({-130, -60});
    arena.add<ZombieExplosive>({270, 70});
    // This reaches every enemy in the scene at this moment, those from before the horde included.
    // One added later keeps its own health.
    for (ParEnemy& enemy : arena.scene().all<ParEnemy>()) enemy.hp = too_tough_to_die;
}

/// The three variants, and beneath them one that is being hit.
template <class Kind>
void line_up(Arena& arena, float x, Image first_variant) {
    for (int row = 0; row < 4; ++row) {
        // The rows lie at -100, -44, 12 and 68.
        ParZombie& zombie = arena.add<Kind>({x, -100 + 56 * row});
        // The variants of a kind must follow one another in Image. Rows 0 to 2 show one each, and
        // row 3 is the first again, in red.
        zombie.set_sprite(static_cast<Image>(static_cast<int>(first_variant) + row % 3));
        if (row == 3) zombie.colour = red;
    }
}

void cast(Arena& arena) {
    begin(on(arena, "cement"));
    arena.add<HayOnFire>({-190, 130});
    // Only the hay lives through these frames. Nothing is played after them, so the rest stands
    // just where it is put.
    arena.run(20);
    line_up<Zombie>(arena, -240, Image::spr_zombie_1);
    line_up<ZombieRanged>(arena, -185, Image::spr_zombie_ranged_1);
    line_up<ZombieCrawling>(arena, -125, Image::spr_zombie_crawling_1);
    line_up<ZombieExplosive>(arena, -60, Image::spr_zombie_explosive_1);
    arena.add<ZombieBomb>({0, -100});
    arena.add<DeadZombie>({0, 60});
    arena.add<Blood>({0, -50});
    arena.add<Web>({45, -50});
    arena.add<TurretAk>({60, 0});
    arena.add<TurretSlow>({110, 0});
    arena.add<MotherZombie>({}).move_to(Arena::centre + Vec2{130, -85});

    Scene& scene = arena.scene();
    scene.create<DeadZombie>(Arena::centre + Vec2{250, 110}, Image::spr_mother_zombie_dead);
    for (const WeaponKind& kind : weapon_kinds) {
        // Pickups lie 42 apart by the weapon's row: -10, 32, 74 and so on.
        scene.create<GunPickup>(Arena::centre + Vec2{-10 + 42 * row_of(kind.weapon), 105}, kind.weapon);
    }
    arena.add<HealthPack>({45, 60});
    arena.add<PowerupBomb>({80, 60});
    arena.add<PowerupOneShotKills>({115, 60});
    arena.add<PowerupPenetration>({150, 60});
    arena.add<GoldSkull>({185, 60});
}

void battle(Arena& arena) {
    begin(arena);
    add_horde(arena);
    arena.hud().turret = 3;
    arena.add<TurretAk>({30, 60});
    arena.add<TurretSlow>({110, 30});
    arena.add<DeadZombie>({70, -30});
    // On the beach, these lie on the jetty.
    arena.add<DeadZombie>({160, 130});
    arena.add<HealthPack>({160, 90});
    hold_fire(arena, Weapon::ak, 40);
}

void add_weapons(Gallery& gallery) {
    for (const WeaponKind& kind : weapon_kinds) {
        gallery.photograph(fmt::format("fight/weapon_{}", kind.pickup_name), [&](Arena& arena) {
            begin(on(arena, "sand"));
            add_horde(arena);
            hold_fire(arena, kind.weapon, 6);
            // The shotgun is shown one frame later than the other weapons.
            if (kind.weapon == Weapon::shotgun) arena.run(1);
        });
    }
}

void add_weather(Gallery& gallery, Weather weather) {
    // A pose is a plain function pointer here, so the lambdas passed in can't capture anything.
    const auto shoot = [&](std::string_view subject, void (*pose)(Arena&)) {
        // The names are looked up by the number of the weather, so they must keep the order of the
        // enum.
        const char* weather_name = weather_names.at(static_cast<int>(weather));
        gallery.photograph(fmt::format("fight/{}_{}", subject, weather_name), [&](Arena& arena) {
            // Set before the pose, which begins the level.
            arena.weather = weather;
            pose(arena);
        });
    };
    shoot("cast", cast);
    shoot("snow", [](Arena& arena) { battle(on(arena, "snow")); });
    shoot("beach", [](Arena& arena) { battle(in(arena, beach)); });
}

void rising(Arena& arena) {
    begin(in(arena, beach), SceneId::onslaught_beach);
    // Seven columns, from -240 to 240, with two frames after each. By the end the first pair has
    // had 14 frames and the last only 2, so one picture shows the stages side by side.
    for (float x = -240; x < 260; x += 80) {
        for (const float y : {-60.f, 130.f}) arena.add<Zombie>({x, y});
        arena.run(2);
    }
}

void wounded(Arena& arena) {
    begin(in(arena, farm));
    arena.player().health() = 2 * Hud::low_health;
    arena.add<ZombieBomb>({35, 20});
    arena.add<Web>({});
    arena.add<Zombie>({-10, 0});
    arena.run(12);
}

void turning(Arena& arena) {
    arena.platform.input.plug_pad(pad);
    begin(in(arena, farm), SceneId::defence_farm);
    arena.scene().create("supples", Arena::centre + Vec2{110, 0});
    arena.add<PowerupBomb>({-60, -80});
    add_horde(arena);
    arena.hud().turret = 2;
    arena.add<TurretSlow>({});
    // The trigger and the stick are not let go, so the picture falls in the middle of the turn.
    arena.hold(pad, PadControl::trigger_r).push(pad, PadControl::axis_rh, -1).run(12);
}

void defence(Arena& arena) {
    begin(in(arena, farm), SceneId::defence_farm);
    arena.scene().create("supples", Arena::centre + Vec2{110, 0});
    add_horde(arena);
    arena.hud().turret = Hud::most_turrets;
    arena.hud().cam().start_one_shot_kills(600);
    arena.hud().cam().start_penetration(600);
    arena.run(200);
    // After the 200 frames above, this plays up to 200 more and stops as soon as the supplies are
    // under attack. If they never are, the picture is taken all the same.
    std::ignore = arena.run_until([&] { return arena.state().level.supplies_under_attack; }, 200);
}

void coop(Arena& arena) {
    begin(in(arena, farm).with_partner());
    arena.player(1).health() = -1;
    arena.player(1).move_by({70, 20});
    // The partner, already below zero health, gets these frames before the horde is there.
    arena.run(30);
    add_horde(arena);
    arena.hud().turret = 2;
    arena.add<TurretAk>({});
    arena.hud().fill_bar(Weapon::saw);
    hold_fire(arena, Weapon::smg, 12);
}

void touch(Arena& arena) {
    begin(on(arena, "snow"));
    add_horde(arena);
    arena.hud().turret = 2;
    arena.add<TurretAk>({});
    // Read after begin, when there is a scene. The right and bottom distances are taken from the
    // view's size, so the fingers keep their corners in both the wide and the 4:3 edition.
    const Vec2 view = arena.scene().views.size;
    arena.hold_pointer(true, 0).point_at({view.x - 45, view.y - 95}, 0);
    // Both fingers are down at once, pointer 0 on the right and pointer 1 on the left, and the
    // frames are played only when both are set.
    arena.hold_pointer(true, 1).point_at({95, view.y - 95}, 1).run(8);
}

}  // namespace

void add_fight(Gallery& gallery) {
    // Three pictures for each weather: the cast, the snow and the beach.
    for (const Weather weather : weathers) add_weather(gallery, weather);
    add_weapons(gallery);
    gallery.photograph("fight/rising", rising);
    gallery.photograph("fight/wounded", wounded);
    gallery.photograph("fight/turning", turning);
    photograph_editions(gallery, "fight/defence", defence);
    gallery.photograph("fight/defence_2160p", defence, {ultra_hd});
    photograph_editions(gallery, "fight/coop", coop);
    photograph_editions(gallery, "fight/touch", touch, Os::android);
}

}  // namespace quorvash
