#include "gameplay/weapons/par_player_attacks.hpp"

#include "gameplay/enemies/zombie_explosive.hpp"

namespace quorvash {

void ParPlayerAttacks::collide() {
    // Enemies come first, or the wall at a zombie's back would take the shot that has just gone through it.
    for (ParEnemy& enemy : scene().touching<ParEnemy>(*this)) {
        if (alive() && !enemy.has_hit_box()) hit(enemy);
    }
    for (const auto& hit_box : scene().touching<ZombieExplosiveHitBox>(*this)) {
        if (alive()) hit(hit_box.master);
    }
    if (alive()) hit_scenery();
}

void ParPlayerAttacks::mark(ParEnemy& enemy) const {
    enemy.colour = red;
    if (state().level.one_shot) enemy.hp = -1;
}

}  // namespace quorvash
