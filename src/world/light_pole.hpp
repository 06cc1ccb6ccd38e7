#pragma once

#include "engine/scene/handle.hpp"
#include "world/prop.hpp"

namespace quorvash {

/// A street lamp, which hangs over the side that its direction points to and is lit at night.
class LightPole final : public SolidProp {
public:
    using SolidProp::SolidProp;

    void on_scene_start() override;
    /// Before anything moves, and its beam follows it: the two never part at the edge of sight.
    void begin_step() override { visible_if_close(); }
    void end_step() override {}
};

/// A lamp's beam. It is apart from its pole so as to be drawn after all that it shines on.
class LightCone final : public LevelObject {
public:
    LightCone(const LightPole& pole, const Mat4& matrix) : pole{pole}, my_matrix{matrix} {}

    void on_create() override;
    void end_step() override { visible = pole && pole->visible; }
    void draw(Canvas& canvas) const override;

private:
    Handle<const LightPole> pole;
    Mat4 my_matrix;
};

}  // namespace quorvash
