/*
 * Starts a run by creating its controller and then entering the intro, and passes a change of
 * language or a quit on to Android where there is one.
 */
#include "shell/game.hpp"

#include "engine/platform/files.hpp"
#include "shell/score_control.hpp"

namespace quorvash {

Game::Game(const Platform& platform, Blueprint blueprint, std::uint64_t seed)
    : Runtime{platform, std::move(blueprint), seed} {
    // Members are built before this body runs, so the state, input, sounds and saves already
    // exist.
    scene().create<ScoreControl>();
    start(SceneId::intro_scene);
}

Game::~Game() { platform().files.settle(); }

void Game::set_language(Language language) {
    state.language = language;
    if (auto* android = platform().host.android) android->set_language(static_cast<int>(language));
}

void Game::quit() {
    end_game();
    if (auto* android = platform().host.android) android->finish_activity();
}

}  // namespace quorvash
