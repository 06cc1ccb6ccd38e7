#pragma once

#include "engine/scene/runtime.hpp"
#include "engine/scene/type_registry.hpp"
#include "platform/headless/headless_platform.hpp"
#include "support/test_content.hpp"

namespace quorvash {

/// The engine without the game: two scenes for a test to fill.
struct Stage {
    HeadlessPlatform platform{test_content()};
    TypeRegistry types;
    std::array<Layout, 2> layouts;
    Runtime runtime{platform.devices(), {test_content(), types, [this](SceneId id) { return layouts.at(int(id)); }}, 1};
    Scene& scene = runtime.scene();

    void start() { runtime.start(SceneId{0}); }

    void run(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.update();
    }
};

}  // namespace quorvash
