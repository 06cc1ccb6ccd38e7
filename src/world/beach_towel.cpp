/*
 * Merges the level's towels into one object that holds a model for each pattern, so that one
 * survivor draws them all.
 */
#include "world/beach_towel.hpp"

#include "content_names.hpp"
#include "engine/graphics/canvas.hpp"
#include "world/depths.hpp"

namespace quorvash {

void BeachTowel::on_create() {
    constexpr float height = 2;
    depth = depths::litter;

    std::array<Mesh, 2> meshes;
    for (BeachTowel& towel : scene().all<BeachTowel>()) {
        // The towel that runs this first puts itself in the first mesh; only the others are tossed
        // for, and then destroyed.
        add_floor(meshes.at(&towel == this ? 0 : random().index(2)), towel.area(), height);
        if (&towel != this) towel.destroy();
    }
    merged = {freeze(meshes[0]), freeze(meshes[1])};
}

void BeachTowel::draw(Canvas& canvas) const {
    // Towels lie at one height, so where two overlap, written depth would make them fight.
    const auto flat = canvas.with({.depth_write = false});
    canvas.model(merged[0], Image::txt_beach_towel_1);
    canvas.model(merged[1], Image::txt_beach_towel_2);
}

}  // namespace quorvash
