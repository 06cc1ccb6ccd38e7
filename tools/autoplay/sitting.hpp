#pragma once

#include "autoplay/run.hpp"

namespace quorvash {

/// Someone at the game, on one save slot, who gets everywhere by its menus. A menu that misleads him throws.
class Sitting {
public:
    enum class Slot { fresh, all_unlocked };

    /// Starts the game for the first time, and goes as far as the main menu.
    Sitting(Slot slot, std::uint64_t seed);

    /// From the main menu, and back to it. Survival is finished by lasting twenty minutes.
    Outcome play(const Run& run);

    bool sees_survival() { return driver.button("Survival") != nullptr; }
    /// Looks in the pause menu of the first mission.
    bool sees_jukebox();

private:
    Driver driver;

    void unlock_all();
    void enter(const Run& run);
    void claim_devices();
    void leave();
    void await(SceneId scene);
};

}  // namespace quorvash
