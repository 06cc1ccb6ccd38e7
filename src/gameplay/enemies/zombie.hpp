#pragma once

#include "gameplay/enemies/par_zombie.hpp"

namespace quorvash {

/// The common zombie: it walks right into its target.
class Zombie final : public ParZombie {
public:
    Zombie();

private:
    bool yields_to(const ParZombie& other) const override;
    void look_at_target() override;
};

/// The common and the ranged zombie, to whom those two and the crawler give way.
bool walks_upright(const ParZombie& zombie);

}  // namespace quorvash
