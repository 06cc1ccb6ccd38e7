/*
 * Hands the first player touching it to on_taken and destroys itself only after that, so the
 * override still works on a live object.
 */
#include "gameplay/items/pickup.hpp"

#include "gameplay/player/player.hpp"

namespace quorvash {

void Pickup::on_create() {
    depth = depths::items;
    set_sprite(picture);
}

void Pickup::collide() {
    if (Player* taker = scene().touching<Player>(*this).first()) {
        on_taken(*taker);
        destroy();
    }
}

void Pickup::draw(Canvas& canvas) const {
    draw_soft(canvas, {.height = 18, .scale = 0.5f, .angle = upright(canvas), .colour = white.faded(opacity)});
}

}  // namespace quorvash
