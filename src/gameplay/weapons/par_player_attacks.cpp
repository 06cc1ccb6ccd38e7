#include "gameplay/weapons/par_player_attacks.hpp"

#include "gameplay/enemies/zombie_explosive.hpp"

namespace quorvash {

void ParPlayerAttacks::collide() {
    hit_scenery();
    for (ParEnemy& enemy : scene().touching<ParEnemy>(*this)) {
        if (alive() && !enemy.has_hit_box()) hit(enemy);
    }
    for (const auto& hit_box : scene().touching<ZombieExplosiveHitBox>(*this)) {
        if (alive()) hit(hit_box.master);
    }
}

void ParPlayerAttacks::mark(ParEnemy& enemy) const {
    enemy.colour = red;
    if (state().level.one_shot) enemy.hp = -1;
}

}  // namespace quorvash
