/*
 * Shows a crate as whole, then cracked, then replaces it with its remains. `wear` counts the hit
 * points down, and `draw` chooses the look from them.
 */
#include "world/crate.hpp"

#include "engine/core/random.hpp"
#include "shell/sound/sounds.hpp"
#include "world/depths.hpp"

namespace quorvash {

void Crate::on_create() {
    depth = depths::props;
    set_shape(Shape::box(Vec2{32}));
}

void Crate::draw(Canvas& canvas) const {
    const bool intact = hp == full_hp;
    draw_model(canvas, intact ? PropModel::mod_crate : PropModel::mod_crate_cracked,
               intact ? Image::txt_crate : Image::txt_crate_cracked, placed_at({position(), 0}));
}

void Crate::wear() {
    // From 5, the first call leaves 4, which already draws as cracked; the fifth leaves 0 and
    // breaks the crate.
    if (--hp > 0) return;
    scene().create<CrateBroken>(position());
    sounds().play(Sound::snd_crate);
    destroy();
}

void CrateBroken::on_create() {
    depth = depths::props;
    direction = random().heading();
    // The remains are 2.5 to 3.25 times the model's width. The matrix is kept, so the random
    // choices hold from frame to frame.
    const float spread = 2.5f * (1 + random().real(0.3));
    my_matrix = placed_at({position(), 0}, direction, {spread, spread, 0.25});
}

void CrateBroken::draw(Canvas& canvas) const {
    draw_model(canvas, PropModel::mod_broken_crate, Image::txt_crate_broken, my_matrix);
}

}  // namespace quorvash
