#pragma once

#include <vector>

#include "scenes/layout_record.hpp"

namespace quorvash {

class TypeRegistry;

/// What a mission does to every enemy's alert rectangle once all are placed.
enum class SceneSetUp { none, shift, squares };
constexpr std::array<std::string_view, 3> scene_set_up_names{"none", "shift", "squares"};

/// A file of content/levels, expanded into records. docs/levels.md describes the format.
struct LevelFile {
    SceneId scene{};
    std::string file;
    Vec2 size{};
    SceneSetUp set_up = SceneSetUp::none;
    std::vector<LayoutRecord> records;  ///< In placing order.
    std::string path_name;
    std::vector<Vec2> path;

    // Both throw ContentError, also for a level that lacks what its mode relies on.
    static LevelFile load(const std::string& content_folder, SceneId scene, const TypeRegistry& types);
    static LevelFile parse(std::string_view text, SceneId scene, const TypeRegistry& types);
};

}  // namespace quorvash
