#pragma once

namespace quorvash {

class TypeRegistry;

/// Whatever of the fight a level can place, or scenery can make.
void add_gameplay_types(TypeRegistry& types);

}  // namespace quorvash
