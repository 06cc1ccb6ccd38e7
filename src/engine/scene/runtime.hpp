#pragma once

#include "engine/core/random.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene.hpp"

namespace quorvash {

class TypeRegistry;
struct Content;

/// What a game is made of, before it runs. Whatever these refer to outlives the game.
struct Blueprint {
    const Content& content;
    const TypeRegistry& types;
    std::function<Layout(SceneId)> layout_of;
};

/// One run of a game: its scenes, one after another, a frame at a time.
class Runtime {
public:
    enum class Status { running, restart, ended };

    Runtime(const Platform& platform, Blueprint blueprint, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    virtual ~Runtime();

    /// Enters the first scene. A persistent object created before this is the oldest, and gets every event first.
    void start(SceneId first);
    /// Polls the input and plays one frame.
    void update();
    /// Shows the scene. One that has not had a frame yet leaves the last picture up.
    void draw();

    // Each takes effect when the handler that asks for it has finished.
    void go_to(SceneId scene);
    void restart_scene() { go_to(stage.id()); }
    /// Whoever owns this run is to replace it with a new one.
    void restart_game() { leave(Status::restart); }
    void end_game() { leave(Status::ended); }

    Status status() const { return condition; }
    Scene& scene() { return stage; }
    Random& random() { return dice; }
    const InputSnapshot& snapshot() const { return *frame_input; }
    const Platform& platform() const { return devices; }
    const Content& content() const { return blueprint.content; }
    const TypeRegistry& types() const { return blueprint.types; }

private:
    Platform devices;
    Blueprint blueprint;
    Random dice;
    std::unique_ptr<Canvas> canvas;
    Scene stage{*this};
    const InputSnapshot* frame_input;
    Status condition = Status::running;
    SceneId next_scene{};
    bool scene_has_run = false;

    void leave(Status status);
    void change_scene_if_asked();
};

}  // namespace quorvash
