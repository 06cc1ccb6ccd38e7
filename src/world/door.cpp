/*
 * Slides a door open and shut by counting whole steps in `slid`, from 0 when shut to 18 when open.
 * `begin_step` only ever sets `opening`, and `step` clears it once the door is fully open, so an
 * opening once begun runs to its end.
 */
#include "world/door.hpp"

#include "engine/graphics/canvas.hpp"
#include "shell/sound/sounds.hpp"
#include "world/depths.hpp"

namespace quorvash {
namespace {

constexpr float leaf_width = 16;
constexpr int fully_slid = 18;
constexpr float opening_distance = 32;
constexpr float hearing_distance = 250;
/// Only the first steps from shut make a sound.
constexpr int sounding_steps = 2;
constexpr int plate_frame = 5;

}  // namespace

void Door::on_create() {
    depth = depths::props;
    direction = angle();
    set_shape(Shape::box(Vec2{2 * leaf_width}));
}

void Door::begin_step() {
    if (!paused() && !opening) opening = scene().within<OpensDoors>(*this, opening_distance).any();
}

void Door::step() {
    if (paused()) return;
    if (!opening) {
        slid = std::max(0, slid - 1);
    } else if (slid == fully_slid) {
        // This step moves nothing. Anyone still near sets `opening` again before the next step,
        // which holds the door at 18; with nobody there it starts to close.
        opening = false;
    } else {
        // Sound starts only on the step from 0 to 1 and lasts through step 2. A door caught at 1
        // while closing opens silently, because `sounding` is already false.
        sounding = ++slid == 1 || (sounding && slid <= sounding_steps);
    }
    if (sounding && distance_to_nearest_player() < hearing_distance) sounds().play(Sound::snd_door);
    shown_slide = slid;
}

void Door::draw(Canvas& canvas) const {
    for (const float side : {1.f, -1.f}) {
        // The leaves' centres lie 8 units either side of the middle when shut, where they meet,
        // and 26 when fully open.
        const Vec2 leaf = position() + along(direction, side * (leaf_width / 2 + static_cast<float>(shown_slide)));
        draw_model(canvas, PropModel::mod_door, Image::txt_door, placed_at({leaf, 0}, direction));
    }
    const auto flat = canvas.with({.depth_write = false});  // The plates of a double door overlap.
    draw_model(canvas, PropModel::mod_door_floor, Image::txt_floor, placed_at({position(), 0}), plate_frame);
}

}  // namespace quorvash
