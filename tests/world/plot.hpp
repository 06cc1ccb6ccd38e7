/*
 * Sets up a real game on a headless platform with a level that a test describes itself. Placements
 * collect in the layout and become objects when the level starts, so they must be made before
 * that. Afterwards a test advances the game by frames, draws without advancing it, or asks what is
 * solid at a point. Most calls return the plot, so that these steps can be chained.
 */
#pragma once

#include "content_names.hpp"
#include "engine/scene/type_registry.hpp"
#include "platform/headless/headless_platform.hpp"
#include "shell/game.hpp"
#include "support/test_content.hpp"
#include "world/level_object.hpp"
#include "world/world_types.hpp"

namespace quorvash {

/// The world without gameplay: a level for a test to fill, and stand-ins for what the floors above provide.
class Plot {
public:
    struct Flame final : Object {};

    struct Walker final : Object, OpensDoors {
        static constexpr float side = 20;

        Walker() { set_shape(Shape::box(Vec2{side})); }
    };

    explicit Plot(std::uint64_t seed = 1)
        : game{platform.devices(),
               {test_content(), types, [this](SceneId id) { return is_level(id) ? layout : Layout{}; }},
               seed} {
        add_world_types(types);
        // Objects that ask for "fire" by name get this empty one, which a test can count.
        types.add<Flame>("fire");
    }

    HeadlessPlatform platform{test_content()};
    TypeRegistry types;
    Layout layout;
    Game game;
    // Bound to the game above, so it has to be declared after it.
    Scene& scene = game.scene();

    Placement& place(std::string_view type, Vec2 position = {}, Vec2 scale = Vec2{1}) {
        return layout.placed.emplace_back(Placement{types.factory(type), position, 0, scale});
    }

    /// Starts the level, with player 1 at the origin.
    Plot& start() {
        game.go_to(SceneId::mission_facility);
        // The change of scene happens within a frame, so the player is added after it and lands in
        // the level. The second run then shows him to the other objects.
        run();
        add_player(0, {});
        return run();
    }

    Walker& add_player(int index, Vec2 position) {
        Walker& walker = scene.create<Walker>(position);
        game.state.level.players.at(index) = walker;
        return walker;
    }

    // A player must have been added under this index, as the result is dereferenced unchecked.
    Object& player(int index = 0) { return *game.state.level.players.at(index); }

    Plot& run(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) game.update();
        return *this;
    }

    /// What a frame draws with a texture.
    std::vector<RecordingRenderer::Draw> drawn(Image texture) {
        game.draw();
        return platform.renderer.draws_with(texture);
    }

    bool is_solid(Vec2 point) { return scene.at<ParSolid>(point).any(); }
};

inline auto pointing(float direction) {
    return [=](Object& object) { object.direction = direction; };
}

}  // namespace quorvash
