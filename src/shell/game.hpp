#pragma once

#include "engine/scene/runtime.hpp"
#include "shell/input/input.hpp"
#include "shell/prop_models.hpp"
#include "shell/saves/save_store.hpp"
#include "shell/sound/sounds.hpp"
#include "shell/state.hpp"

namespace quorvash {

/// One run of the game: its state, its services and its scene. Restarting is making a new one.
class Game final : public Runtime {
public:
    /// Creates the controller and enters the splash.
    Game(const Platform& platform, Blueprint blueprint, std::uint64_t seed);
    /// Waits until the saves are on the disk: whatever comes next, a new run or the end, may not find them otherwise.
    ~Game() override;

    State state;
    Input input{*this, state.devices};
    Sounds sounds{*this, state};
    SaveStore saves{platform(), state};
    PropModels models;

    /// Also tells the system, where it has texts of its own.
    void set_language(Language language);
    /// What the player's own Quit does.
    void quit();
};

}  // namespace quorvash
