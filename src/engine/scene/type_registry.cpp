/*
 * Looks a factory up by name, and puts an unknown name in the message it throws.
 */
#include "engine/scene/type_registry.hpp"

#include <stdexcept>

namespace quorvash {

const Factory& TypeRegistry::factory(std::string_view name) const {
    const auto found = factories.find(name);
    if (found == factories.end()) throw std::out_of_range{"no object type is called " + std::string{name}};
    return found->second;
}

}  // namespace quorvash
