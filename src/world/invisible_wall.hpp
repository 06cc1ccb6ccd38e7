#pragma once

#include "world/level_object.hpp"

namespace quorvash {

/// A solid that nothing shows. Like every piece of a level it is centred on its position.
class InvisibleWall final : public ParSolid {
public:
    static constexpr float side = 32;

    InvisibleWall() {
        visible = false;
        set_shape(Shape::box(Vec2{side}));
    }
};

}  // namespace quorvash
