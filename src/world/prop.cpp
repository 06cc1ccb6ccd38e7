/*
 * Turns a row of the prop table into a placed object in two stages. Creation takes what it needs
 * from the placed scale and settles a provisional direction; scene start picks the final heading
 * and height and freezes them in a matrix. Drawing uses that matrix, except for swaying props,
 * whose matrix is rebuilt from the current wind.
 */
#include "world/prop.hpp"

#include "engine/graphics/canvas.hpp"
#include "world/depths.hpp"

namespace quorvash {

template <class Base>
void Prop<Base>::on_create() {
    this->depth = kind.body == PropKind::Body::flat ? depths::litter : depths::props;
    // The sizing reads the placed scale, so it must run before the scale is reset to 1 below.
    if (kind.sizing) size = kind.sizing(this->scale(), this->random());
    if (kind.heading == PropKind::Heading::random_or_given) this->direction = this->random().heading();

    if (kind.heading != PropKind::Heading::placed_angle) this->set_angle(0);
    if (!kind.stretches) this->set_scale(1);
    this->set_shape(kind.footprint);
}

template <class Base>
void Prop<Base>::on_scene_start() {
    this->expect(texture);
    this->set_angle(settled_heading());
    const float height = kind.height + this->random().real(kind.extra_height);
    my_matrix = placed_at({this->position(), height}, this->angle(), size);
}

template <class Base>
float Prop<Base>::settled_heading() const {
    switch (kind.heading) {
        case PropKind::Heading::placed_angle: return this->angle() + this->random().spread(kind.askew);
        case PropKind::Heading::random: return this->random().heading();
        case PropKind::Heading::none: return 0;
        // Covers `direction` and `random_or_given`. For the latter, creation has already drawn a
        // random direction, which stands unless something has replaced it since.
        default: return this->direction;
    }
}

template <class Base>
void Prop<Base>::draw(Canvas& canvas) const {
    if (kind.sways) {
        // The wind blows along the map's axes, whichever way the prop is turned.
        const Mat4 blown = placed_at({this->position(), 0}, 0, size + Vec3{this->state().level.sway, 0});
        // The turn is applied to the model first and the stretch after it, which keeps the sway on
        // the map's axes.
        this->draw_model(canvas, model, texture, blown * placed_at({}, this->angle()));
    } else {
        const auto lying = canvas.with({.depth_write = kind.body != PropKind::Body::flat});
        this->draw_model(canvas, model, texture, my_matrix);
    }
}

template class Prop<LevelObject>;
template class Prop<ParSolid>;

}  // namespace quorvash
