#pragma once

#include "engine/scene/scene.hpp"
#include "shell/state.hpp"
#include "shell/text/text.hpp"

namespace quorvash {

class Game;
class Input;
class Random;
class SaveStore;
class Sounds;
struct Host;

/// An object of this game, with its state and services at hand.
class GameObject : public Object {
public:
    Game& game() const;
    State& state() const;
    const Input& input() const;
    Sounds& sounds() const;
    SaveStore& saves() const;
    Random& random() const;
    const Host& host() const;

    bool paused() const { return scene().paused; }
    void go_to(SceneId scene) const;

    /// The text in the player's language.
    std::string localised(const Text& text) const { return text.in(state().language); }
    /// At scale 1; texts are drawn at half that.
    float text_width(Font font, std::string_view text) const;

    /// The margins that keep texts and buttons clear of a screen's edges.
    Vec2 overscan() const;
    /// Gives the views the window's shape, within the shapes that the game is laid out for.
    void fit_views_to_window(int count) const;
    /// On Android only.
    void set_cursor(CursorStyle style) const;
};

}  // namespace quorvash
