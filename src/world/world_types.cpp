#include "world/world_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "world/crate.hpp"
#include "world/door.hpp"
#include "world/invisible_wall.hpp"

namespace quorvash {

void add_world_types(TypeRegistry& types) {
    types.add<Crate>("crate");
    types.add<Door>("door");
    types.add<InvisibleWall>("invisible_wall");
}

}  // namespace quorvash
