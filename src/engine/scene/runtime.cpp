/*
 * Plays a game in steps and draws pictures between them. A step polls the input, runs one frame of
 * the scene and then makes the change of scene that a handler asked for. A picture swaps in the
 * newest input while it is drawn and puts the step's own back afterwards.
 */
#include "engine/scene/runtime.hpp"

#include "engine/graphics/canvas.hpp"
#include "engine/platform/input_snapshot.hpp"

namespace quorvash {
namespace {

const InputSnapshot no_input;

}  // namespace

Runtime::Runtime(const Platform& platform, Blueprint blueprint, std::uint64_t seed)
    : devices{platform},
      blueprint{std::move(blueprint)},
      dice{seed},
      canvas{std::make_unique<Canvas>(platform.renderer, content(), ~seed)},
      frame_input{&no_input} {}

Runtime::~Runtime() = default;

void Runtime::start(SceneId first) {
    stage.begin(first, blueprint.layout_of(first), /*game_start=*/true);
    change_scene_if_asked();
}

void Runtime::update() {
    if (condition != Status::running) return;
    frame_input = &devices.input.poll();
    ++steps;
    canvas->next_step();
    if (frame_input->close_requested) end_game();
    // A request to close has just set `leaving`, so the scene ends below without another frame.
    if (!stage.leaving) stage.run_frame(*frame_input);
    scene_has_run = true;
    change_scene_if_asked();
}

void Runtime::draw(float blend) { draw(blend, 0); }

void Runtime::draw(float blend, float lead) {
    if (!scene_has_run) return;
    const InputSnapshot* stepped = std::exchange(frame_input, &devices.input.latest());
    drawn_blend = blend;
    drawn_lead = lead;
    devices.renderer.begin_frame();
    canvas->begin_picture();
    stage.draw(*canvas, devices.window.size(), blend);
    canvas->end_picture();
    devices.renderer.end_frame();
    drawn_blend = 1;
    drawn_lead = 0;
    frame_input = stepped;
}

void Runtime::show_picture(double seconds) {
    const StepPacer::Picture picture = pacer.picture_at(seconds, steps);
    for (int step = 0; step < picture.steps && condition == Status::running; ++step) update();
    // If a call that plays a step has blend 0.25, and the next plays none and has blend 0.75, the
    // second picture's lead is 0.5.
    if (picture.steps > 0) blend_when_stepped = picture.blend;
    if (condition == Status::running) draw(picture.blend, std::max(0.f, picture.blend - blend_when_stepped));
}

void Runtime::go_to(SceneId scene) {
    next_scene = scene;
    stage.leaving = true;
}

void Runtime::leave(Status status) {
    condition = status;
    stage.leaving = true;
}

void Runtime::change_scene_if_asked() {
    // Beginning or ending a scene can itself ask for another, hence the loop. Once the status is
    // no longer running, the scene ends and none follows.
    while (stage.leaving) {
        stage.end();
        scene_has_run = false;
        if (condition == Status::running)
            stage.begin(next_scene, blueprint.layout_of(next_scene), /*game_start=*/false);
    }
}

}  // namespace quorvash
