#include <gtest/gtest.h>

#include "driver/arena.hpp"
#include "gameplay/enemies/zombie.hpp"

namespace quorvash {
namespace {

TEST(Weapons, AHeldTriggerKillsAZombieAndTheKillIsSaved) {
    for (const WeaponKind& kind : weapon_kinds) {
        SCOPED_TRACE(kind.pickup_name);
        Arena arena;
        arena.begin().give(kind.weapon).hold_pointer();
        arena.add<Zombie>({55, 0});
        arena.run(45);
        EXPECT_EQ(arena.state().level.score, 1);
        EXPECT_EQ(arena.stored(slot_file_name(1)).whole(save_key::kills), 1);
        EXPECT_GT(arena.hud().bar(kind.weapon), 0);
    }
}

}  // namespace
}  // namespace quorvash
