/*
 * Finds the distance to the nearest player, by which objects hide themselves, and draws models
 * from the game's store.
 */
#include "world/level_object.hpp"

#include "engine/graphics/canvas.hpp"
#include "shell/game.hpp"

namespace quorvash {

float LevelObject::distance_to_nearest_player() const {
    // With no player present this maximum is returned, and `visible_if_close` hides the object.
    float nearest = std::numeric_limits<float>::max();
    for (const auto& player : state().level.players) {
        if (player) nearest = std::min(nearest, distance_to(*player));
    }
    return nearest;
}

void LevelObject::draw_model(Canvas& canvas, PropModel model, Image texture, const Mat4& transform, int frame) const {
    canvas.model(game().models[model], {texture, frame}, transform);
}

}  // namespace quorvash
