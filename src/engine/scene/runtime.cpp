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
    if (frame_input->close_requested) end_game();
    if (!stage.leaving) stage.run_frame(*frame_input);
    scene_has_run = true;
    change_scene_if_asked();
}

void Runtime::draw() {
    if (!scene_has_run) return;
    devices.renderer.begin_frame();
    stage.draw(*canvas, devices.window.size());
    devices.renderer.end_frame();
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
    while (stage.leaving) {
        stage.end();
        scene_has_run = false;
        if (condition == Status::running)
            stage.begin(next_scene, blueprint.layout_of(next_scene), /*game_start=*/false);
    }
}

}  // namespace quorvash
