/*
 * Holds the tables and object types that the runs share and turns a scene's id into its layout.
 * layout_of picks the source by the kind of scene, and a level goes through its file on each call.
 */
#include "app/game_data.hpp"

#include "content_names.hpp"
#include "gameplay/gameplay_types.hpp"
#include "gameplay/results/mnu_dead.hpp"
#include "menus/menu_layouts.hpp"
#include "scenes/level_layout.hpp"
#include "shell/intro.hpp"
#include "world/world_types.hpp"

namespace quorvash {
namespace {

TypeRegistry object_types() {
    TypeRegistry types;
    add_world_types(types);
    add_gameplay_types(types);
    return types;
}

}  // namespace

GameData::GameData(const std::string& content_folder)
    : content{Content::load(content_folder, content_names)}, types{object_types()} {}

Layout GameData::layout_of(SceneId scene) const {
    if (scene == SceneId::intro_scene) return intro_layout();
    if (scene == SceneId::gameover) return results_layout();
    if (is_level(scene)) return level_layout(level(scene), types);
    return menu_layout(scene);
}

LevelFile GameData::level(SceneId scene) const { return LevelFile::load(content.folder, scene, types); }

void GameData::check_levels() const {
    // Each loaded level is dropped at once: only an exception thrown on the way matters.
    for (const SceneId scene : all_levels()) level(scene);
}

Blueprint GameData::blueprint() const {
    // The lambda keeps this object's address, so the GameData must outlive whatever calls it.
    return {content, types, [this](SceneId scene) { return layout_of(scene); }};
}

}  // namespace quorvash
