#pragma once

#include "engine/graphics/transform.hpp"
#include "meshes/catalogue.hpp"
#include "shell/game_object.hpp"

namespace quorvash {

/// An object of a level scene.
class LevelObject : public GameObject {
protected:
    /// Between collision boxes.
    float distance_to_nearest_player() const;

    /// Hides the object while every player is far away. It goes on living.
    void visible_if_close() { visible = distance_to_nearest_player() < state().level.draw_distance; }

    void draw_model(Canvas& canvas, PropModel model, Image texture, const Mat4& transform, int frame = 0) const;
};

/// Blocks walkers, and stops shots, blobs and lines of sight.
class ParSolid : public LevelObject {};

/// The role of whatever a door slides open for.
class OpensDoors {
protected:
    virtual ~OpensDoors() = default;
};

}  // namespace quorvash
