/*
 * Keeps an object's pose, shape, sprite and timers in step with the lists that hold it, and blends
 * its pose for pictures between steps. The pose setters go through `place_shape`, which tells the
 * lists. `begin_step_blending` notes the start, `show_between_steps` puts in a blended pose, and
 * `show_as_stepped` must then restore the real one.
 */
#include "engine/scene/object.hpp"

#include "engine/content/content.hpp"
#include "engine/platform/renderer.hpp"
#include "engine/scene/runtime.hpp"

namespace quorvash {

void Object::destroy() {
    if (!alive()) return;
    // Life ends before the lists and `on_destroy` run, so a nested `destroy` returns at once.
    life.reset();
    for (ObjectList* list : *lists) list->note_destroyed(*this);
    if (created) on_destroy();
}

void Object::move_to(Vec2 position) {
    place = position;
    place_shape();
}

void Object::set_angle(float angle) {
    turn = angle;
    place_shape();
}

void Object::set_scale(Vec2 scale) {
    stretch = scale;
    place_shape();
}

void Object::set_sprite(Image sprite) {
    if (image == sprite) return;
    const ImageInfo& info = home->runtime().content()[sprite];
    expect(sprite);
    image = sprite;
    frame_count = info.frames;
    frame_position = std::fmod(frame_position, frame_count);
    set_shape(info.shape);
}

void Object::expect(Image picture) const { home->runtime().platform().renderer.expect(picture); }

void Object::set_shape(const Shape& shape) {
    own_shape = shape;
    place_shape();
}

// The owner keeps this address and writes through it, so the number must live as long as the owner
// is stepped or drawn.
Blended::Blended(Object& owner, double value) : now{value}, at_step_start{value} { owner.blended.push_back(this); }

// Leaves out `place_shape`, so a pose put in for a picture does not disturb the lists.
void Object::take_pose(const Pose& pose) {
    place = pose.place;
    turn = pose.turn;
    stretch = pose.stretch;
    direction = pose.direction;
}

void Object::begin_step_blending() {
    step_start = pose();
    placed_this_step = false;
    for (Blended* number : blended) number->at_step_start = number->now;
}

void Object::show_between_steps(float blend) {
    // Further than anything walks or flies in a step: it has been put there.
    constexpr float farthest_step = 64;
    // Saved before either early return, since `show_as_stepped` restores from it in every case.
    stepped = pose();
    for (Blended* number : blended) number->stepped = number->now;
    if (placed_this_step) return;

    for (Blended* number : blended) number->now = std::lerp(number->at_step_start, number->now, double{blend});
    // The numbers are blended even when the jump is too long for the pose to be.
    if (glm::distance(step_start.place, place) > farthest_step) return;
    const auto turned = [blend](float from, float to) { return from + turn_between(from, to) * blend; };
    take_pose({glm::mix(step_start.place, place, blend), turned(step_start.turn, turn),
               glm::mix(step_start.stretch, stretch, blend), turned(step_start.direction, direction)});
}

void Object::show_as_stepped() {
    take_pose(stepped);
    for (Blended* number : blended) number->now = number->stepped;
}

void Object::place_shape() {
    // Taken before the shape is replaced, because the lists are told the old bounds.
    const Rect before = bounds();
    placed_shape = own_shape.placed(place, turn, stretch);
    if (!alive()) return;
    for (ObjectList* list : *lists) list->note_moved(*this, before);
}

void Object::animate() {
    if (frame_speed == 0 || (home->paused && !animates_while_paused)) return;
    frame_position += frame_speed;
    if (below(frame_position, frame_count)) return;
    // Keeps the overshoot: with 4 frames, 3 plus a speed of 1.5 becomes 0.5.
    frame_position = std::fmod(std::max(0.0, frame_position - frame_count), frame_count);
    on_animation_end();
}

void Object::run_timers() {
    for (Timer* timer : timers) {
        // Asked before each timer, as an earlier one may have destroyed the object.
        if (alive()) timer->run_if_due();
    }
}

void Object::move() {
    if (speed == 0) return;
    // Friction comes off before the move: speed 3 with friction 0.5 travels 2.5. It stops at 0
    // rather than reversing.
    speed = std::max(0.f, speed - friction);
    move_by(along(direction, speed));
}

}  // namespace quorvash
