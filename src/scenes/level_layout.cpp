/*
 * Turns a level's records into a layout whose details are settled only when the scene starts. Each
 * record becomes a placement with a callback that removes, seals, moves or adjusts its object
 * according to the drawn variant. A second callback then treats the alert areas of the whole
 * scene. Both callbacks hold copies, so the layout does not depend on the level staying alive.
 */
#include "scenes/level_layout.hpp"

#include "engine/scene/type_registry.hpp"
#include "gameplay/enemies/par_zombie.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/player/player.hpp"

namespace quorvash {
namespace {

constexpr Vec2 alert_shift{32, 32};

// The square is 600 units wide and reaches 300 to each side.
Rect square_around(const Object& enemy) { return Rect::around(enemy.position(), Vec2{2 * AlertEdge::reach}); }

void apply_alert(const Alert& alert, ParZombie& zombie) {
    // The order must match `alert_edge_names`, since the index links the two.
    constexpr std::array edges{&Rect::left, &Rect::right, &Rect::top, &Rect::bottom};
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (alert[i]) zombie.alert_area.*edges[i] = alert[i]->fixed.value_or(square_around(zombie).*edges[i]);
    }
}

void apply(const LayoutRecord& record, GameObject& object) {
    const int variant = object.state().play.room_randomizer;
    if (record.present_in && !(*record.present_in)[variant]) return object.destroy();
    // Being absent comes before being sealed, so a variant in both sets leaves no block. Either
    // way the rest is skipped, as the object is gone.
    if (record.sealed_in[variant]) {
        object.scene().create("block", object.position());
        return object.destroy();
    }
    // Moving comes before the alert, so edges measured from the start follow the move: a zombie at
    // x 400 moved by 64 gets its left edge at 464 - 300 = 164.
    if (record.moved_in[variant]) object.move_by(record.moved_by);
    if (record.direction) object.direction = *record.direction;
    if (record.start_aim) as_type<Player>(object).direction_aim = *record.start_aim;
    if (record.start_health) object.state().level.health.fill(*record.start_health);
    if (record.turrets) as_type<Hud>(object).turret = *record.turrets;
    if (record.alert) apply_alert(*record.alert, as_type<ParZombie>(object));
}

void apply(SceneSetUp set_up, Scene& scene) {
    for (ParZombie& zombie : scene.all<ParZombie>()) {
        if (set_up == SceneSetUp::shift) zombie.alert_area = zombie.alert_area.moved(alert_shift);
        if (set_up == SceneSetUp::squares) zombie.alert_area = square_around(zombie);
    }
}

}  // namespace

Layout level_layout(const LevelFile& level, const TypeRegistry& types) {
    Layout layout{.size = level.size,
                  .set_up = [set_up = level.set_up](Scene& scene) { apply(set_up, scene); },
                  .path = Path{level.path}};
    for (const LayoutRecord& record : level.records) {
        layout.placed.push_back({types.factory(record.type), record.position, record.angle, record.scale,
                                 [record](Object& object) { apply(record, as_type<GameObject>(object)); }});
    }
    return layout;
}

}  // namespace quorvash
