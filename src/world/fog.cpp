#include "world/fog.hpp"

#include "content_names.hpp"
#include "engine/graphics/canvas.hpp"
#include "world/depths.hpp"

namespace quorvash {

void Fog::on_create() {
    constexpr float overhang = 600;
    constexpr float height_scale = 1.65;
    depth = depths::fog;
    expect(Image::txt_fog);
    my_matrix = placed_at({-overhang, -overhang, 0}, 0, {scene().size + 2 * overhang, height_scale});
}

void Fog::draw(Canvas& canvas) const {
    // Neighbouring texels of a veil differ too little for the eye to miss the filter, and five of them fill the screen.
    const auto veil = canvas.with({.lighting = false, .alpha_test = 1, .filtered = false, .depth_write = false});
    draw_model(canvas, PropModel::mod_ground_fog, Image::txt_fog, my_matrix);
}

}  // namespace quorvash
