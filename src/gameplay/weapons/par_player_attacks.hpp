#pragma once

#include "gameplay/play_object.hpp"

namespace quorvash {

class ParEnemy;

/// Whatever the players hurt enemies with.
class ParPlayerAttacks : public PlayObject {
public:
    void collide() override;

protected:
    virtual void hit_scenery() = 0;
    virtual void hit(ParEnemy& enemy) = 0;

    /// A hit that counts: the enemy flashes red, and does not survive it while one-shot kills last.
    void mark(ParEnemy& enemy) const;
};

}  // namespace quorvash
