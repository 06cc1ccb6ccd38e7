#pragma once

#include "engine/graphics/model.hpp"
#include "engine/scene/runtime.hpp"
#include "world/level_object.hpp"

namespace quorvash {

/// An upright rectangle of a level, centred on its position and stretched by its scale. The first piece of a kind
/// merges them all into one model and draws it, so that a kind costs one draw a view.
template <class Base>
class Piece : public Base {
public:
    explicit Piece(Vec2 size) : size{size} { this->set_shape(Shape::box(size)); }

    Rect area() const { return Rect::around(this->position(), size * this->scale()); }

protected:
    const Vec2 size;  ///< At scale 1.

    Model freeze(const Mesh& mesh) const {
        return mesh.empty() ? Model{} : Model{this->scene().runtime().platform().renderer, mesh};
    }
};

}  // namespace quorvash
