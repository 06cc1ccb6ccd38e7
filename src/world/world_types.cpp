/*
 * Fills a registry with names and the classes they create. Floor, wall and prop kinds come from
 * tables and pass on the address of their entry, while the other types need only a name. The loops
 * bind by reference, so that &kind points into the table and not to a copy that ends with its
 * iteration.
 */
#include "world/world_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "world/beach_towel.hpp"
#include "world/big_rock.hpp"
#include "world/car.hpp"
#include "world/crate.hpp"
#include "world/door.hpp"
#include "world/floor.hpp"
#include "world/floor_kinds.hpp"
#include "world/fog.hpp"
#include "world/fringe.hpp"
#include "world/invisible_wall.hpp"
#include "world/light_pole.hpp"
#include "world/wall.hpp"
#include "world/wall_kinds.hpp"
#include "world/water.hpp"

namespace quorvash {
namespace {

// The order of the tests decides: a floor_tile or wood_floor gets its own class even if its
// fringe_of is set, and Floor takes what is left.
void add_floor_type(TypeRegistry& types, const FloorKind& kind) {
    if (kind.name == "floor_tile") return types.add<FloorTile>(kind.name, &kind);
    if (kind.name == "wood_floor") return types.add<WoodFloor>(kind.name, &kind);
    if (!kind.fringe_of.empty()) return types.add<Fringe>(kind.name, &kind);
    types.add<Floor>(kind.name, &kind);
}

// Names are tested before the body, so a car becomes a Car whether its kind is solid or not.
void add_prop_type(TypeRegistry& types, const PropKind& kind) {
    if (kind.name == "big_rock") return types.add<BigRock>(kind.name, &kind);
    if (kind.name == "car") return types.add<Car>(kind.name, &kind);
    if (kind.name == "light_pole") return types.add<LightPole>(kind.name, &kind);
    if (kind.body == PropKind::Body::solid) return types.add<SolidProp>(kind.name, &kind);
    types.add<PassableProp>(kind.name, &kind);
}

}  // namespace

void add_world_types(TypeRegistry& types) {
    for (const FloorKind& kind : floor_kinds) add_floor_type(types, kind);
    for (const WallKind& kind : wall_kinds) types.add<Wall>(kind.name, &kind);
    for (const PropKind& kind : prop_kinds()) add_prop_type(types, kind);
    types.add<BeachTowel>("beach_towel");
    types.add<Crate>("crate");
    types.add<Door>("door");
    types.add<Fog>("fog");
    types.add<InvisibleWall>("invisible_wall");
    types.add<Water>("water");
    types.add<WaterEdge>("water_edge");
}

}  // namespace quorvash
