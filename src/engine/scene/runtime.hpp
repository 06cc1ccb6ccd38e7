#pragma once

#include "engine/core/random.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/step_pacer.hpp"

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
    /// Polls the input and plays one step.
    void update();
    /// Shows the scene `blend` of the way from the step before the last to the last. One that has not had a step yet
    /// leaves the last picture up.
    void draw(float blend = 1);
    /// Plays the steps that are due by the time a picture is shown, in seconds from any moment, and then draws it.
    void show_picture(double seconds);

    // Each takes effect when the handler that asks for it has finished.
    void go_to(SceneId scene);
    void restart_scene() { go_to(stage.id()); }
    /// Whoever owns this run is to replace it with a new one.
    void restart_game() { leave(Status::restart); }
    void end_game() { leave(Status::ended); }

    Status status() const { return condition; }
    Scene& scene() { return stage; }
    Random& random() { return dice; }
    /// While a picture is drawn, the newest input, which nothing may use up.
    const InputSnapshot& snapshot() const { return *frame_input; }
    /// Where the picture being drawn stands between the last two steps: 1 but while drawing.
    float picture_blend() const { return drawn_blend; }
    /// How long, in steps, after the last step was played the picture being drawn is shown: how far input newer than
    /// that step may carry on what it does. 0 but while drawing.
    float picture_lead() const { return drawn_lead; }
    std::int64_t steps_played() const { return steps; }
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
    std::int64_t steps = 0;
    StepPacer pacer;
    float drawn_blend = 1;
    float drawn_lead = 0;
    float blend_when_stepped = 1;

    void draw(float blend, float lead);

    void leave(Status status);
    void change_scene_if_asked();
};

}  // namespace quorvash
