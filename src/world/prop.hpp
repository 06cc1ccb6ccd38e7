#pragma once

#include "world/level_object.hpp"
#include "world/prop_kinds.hpp"

namespace quorvash {

/// A row of `prop_kinds` in a level. It settles at scene start, when the level has had its say, and never moves again.
template <class Base>
class Prop : public Base {
public:
    explicit Prop(const PropKind* kind) : kind{*kind}, model{kind->model}, texture{kind->texture} {}

    void on_create() override;
    void on_scene_start() override;
    void end_step() override { this->visible_if_close(); }
    void draw(Canvas& canvas) const override;

protected:
    const PropKind& kind;
    PropModel model;
    Image texture;
    Mat4 my_matrix{1};

private:
    Vec3 size{1};

    float settled_heading() const;
};

using PassableProp = Prop<LevelObject>;
using SolidProp = Prop<ParSolid>;

extern template class Prop<LevelObject>;
extern template class Prop<ParSolid>;

}  // namespace quorvash
