/*
 * Gives objects short ways to the game's state and services, which all lead through one cast of
 * the scene's runtime, and fits the views to the window.
 */
#include "shell/game_object.hpp"

#include "engine/content/content.hpp"
#include "shell/game.hpp"
#include "shell/screen_shape.hpp"

namespace quorvash {

// The cast is unchecked: it relies on the scene's runtime being a Game.
Game& GameObject::game() const { return static_cast<Game&>(scene().runtime()); }
State& GameObject::state() const { return game().state; }
const Input& GameObject::input() const { return game().input; }
Sounds& GameObject::sounds() const { return game().sounds; }
SaveStore& GameObject::saves() const { return game().saves; }
Random& GameObject::random() const { return game().random(); }
const Host& GameObject::host() const { return game().platform().host; }

void GameObject::go_to(SceneId scene) const { game().go_to(scene); }

float GameObject::text_width(Font font, std::string_view text) const { return game().content()[font].width(text); }

Vec2 GameObject::overscan() const {
    constexpr float share = 0.035;
    return scene().views.size * share;
}

void GameObject::fit_views_to_window(int count) const {
    const Vec2 window = game().platform().window.size();
    // The upper limit is for each view: two side by side may fill a window twice as wide, and
    // dividing by `count` below brings each back within `widest_view`.
    const float aspect = std::clamp(window.x / window.y, narrowest_screen, widest_view * count);
    scene().views = {{aspect * view_height / count, view_height}, count};
}

void GameObject::set_cursor(CursorStyle style) const {
    if (host().android) host().android->set_cursor(style);
}

}  // namespace quorvash
