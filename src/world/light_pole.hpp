#pragma once

#include "world/prop.hpp"

namespace quorvash {

/// A street lamp, which hangs over the side that its direction points to and is lit at night.
class LightPole final : public SolidProp {
public:
    using SolidProp::SolidProp;

    void on_scene_start() override;
};

/// A lamp's beam. It is apart from its pole so as to be drawn after all that it shines on.
class LightCone final : public LevelObject {
public:
    explicit LightCone(const Mat4& pole) : my_matrix{pole} {}

    void on_create() override;
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;

private:
    Mat4 my_matrix;
};

}  // namespace quorvash
