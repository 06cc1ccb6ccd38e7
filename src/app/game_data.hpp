#pragma once

#include "engine/content/content.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/type_registry.hpp"
#include "scenes/level_file.hpp"

namespace quorvash {

/// What every run of the game shares: the content, the list of object types and the list of scenes.
class GameData {
public:
    /// Throws ContentError.
    explicit GameData(const std::string& content_folder);
    GameData(const GameData&) = delete;

    const Content content;
    const TypeRegistry types;

    /// Reads the file anew, so that an edit shows as soon as the level is entered again. Throws ContentError.
    LevelFile level(SceneId scene) const;
    /// Throws the ContentError of a broken level now, and not when a player picks it.
    void check_levels() const;

    Layout layout_of(SceneId scene) const;
    Blueprint blueprint() const;
};

}  // namespace quorvash
