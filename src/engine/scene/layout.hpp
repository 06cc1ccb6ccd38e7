#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/path.hpp"

namespace quorvash {

/// A scene's fixed index. The game names them.
enum class SceneId : int;

using Factory = std::function<std::unique_ptr<Object>()>;

template <class T, class... Arguments>
Factory factory_for(Arguments... arguments) {
    return [=]() -> std::unique_ptr<Object> { return std::make_unique<T>(arguments...); };
}

struct Placement {
    Factory make;
    Vec2 position{};
    float angle = 0;
    Vec2 scale{1};
    std::function<void(Object&)> set_up;  ///< Runs right after the object's `on_create`.
};

/// What a scene starts with.
struct Layout {
    Vec2 size{640, 480};
    std::vector<Placement> placed;
    std::function<void(Scene&)> set_up;  ///< Runs after the last placed object's.
    Path path;

    template <class T, class... Arguments>
    Placement& place(Vec2 position = {}, Arguments... arguments) {
        return placed.emplace_back(Placement{factory_for<T>(arguments...), position});
    }
};

}  // namespace quorvash
