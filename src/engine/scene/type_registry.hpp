#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/layout.hpp"

namespace quorvash {

/// The object types that level files, and floors below the type's own, can ask for by name.
class TypeRegistry {
public:
    /// The arguments go to T's constructor, so that one class can serve the rows of a table.
    template <class T, class... Arguments>
    void add(std::string_view name, Arguments... arguments) {
        factories.emplace(name, factory_for<T>(arguments...));
    }

    bool has(std::string_view name) const { return factories.contains(name); }

    /// Throws std::out_of_range for a name that was never added.
    const Factory& factory(std::string_view name) const;

    const auto& all() const { return factories; }

private:
    std::map<std::string, Factory, std::less<>> factories;
};

}  // namespace quorvash
