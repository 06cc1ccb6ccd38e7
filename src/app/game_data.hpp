#pragma once

#include "engine/content/content.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/type_registry.hpp"

namespace quorvash {

/// What every run of the game shares: the content, the list of object types and the list of scenes.
class GameData {
public:
    /// Throws ContentError.
    explicit GameData(const std::string& content_folder);
    GameData(const GameData&) = delete;

    const Content content;
    const TypeRegistry types;

    Layout layout_of(SceneId scene) const;
    Blueprint blueprint() const;
};

}  // namespace quorvash
