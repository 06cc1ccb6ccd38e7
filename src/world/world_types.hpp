#pragma once

namespace quorvash {

class TypeRegistry;

/// Floors, walls, water, props, doors and crates.
void add_world_types(TypeRegistry& types);

}  // namespace quorvash
