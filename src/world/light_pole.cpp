/*
 * Gives a pole a separate beam at night, which then copies the pole's visibility at the end of
 * each step, after the pole has settled it at the beginning.
 */
#include "world/light_pole.hpp"

#include "content_names.hpp"
#include "engine/graphics/canvas.hpp"
#include "world/depths.hpp"

namespace quorvash {
namespace {

constexpr float beam_offset = 60;
constexpr float beam_width = 110;

}  // namespace

void LightPole::on_scene_start() {
    // This has to come first: it computes `my_matrix`, which the beam receives below.
    SolidProp::on_scene_start();
    if (state().play.weather != Weather::night) return;
    scene().create<LightCone>(position() + along(direction, beam_offset), *this, my_matrix);
}

void LightCone::on_create() {
    depth = depths::light_cones;
    set_shape(Shape::circle(beam_width));
}

void LightCone::draw(Canvas& canvas) const {
    const auto glow = canvas.with({.lighting = false, .alpha_test = 1, .depth_write = false});
    draw_model(canvas, PropModel::mod_light_pole_light, Image::txt_light, my_matrix);
}

}  // namespace quorvash
