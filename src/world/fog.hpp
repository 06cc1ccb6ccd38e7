#pragma once

#include "world/level_object.hpp"

namespace quorvash {

/// Five veils over the whole scene, and well beyond it.
class Fog final : public LevelObject {
public:
    void on_create() override;
    void draw(Canvas& canvas) const override;

private:
    Mat4 my_matrix{1};
};

}  // namespace quorvash
