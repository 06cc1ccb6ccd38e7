#pragma once

#include "driver/driver.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/player/player.hpp"

namespace quorvash {

/// An empty level with the player in its middle, for trying one thing at a time.
class Arena : public Driver {
public:
    static constexpr Vec2 centre{1000, 1000};

    using Driver::Driver;

    // To change before `begin`.
    Language language = Language::english;
    Weather weather = Weather::midday;

    /// Before `begin`: puts scenery under the arena, with this spot of it under the player.
    Arena& set_in(const Layout& scenery, Vec2 spot);
    /// Before `begin`: places something, this far from the player.
    Placement& place(std::string_view type, Vec2 offset);
    /// Before `begin`: player 2 joins on the pad in slot 0, and player 1 keeps the keyboard.
    Arena& with_partner();

    /// Makes the arena stand in for this level, for the menus to lead to.
    Arena& stand_in_for(SceneId level);
    /// Opens the arena as this level, at its briefing. A mission has a cocoon in a far corner, so that it goes on.
    Arena& brief(SceneId level);
    /// The same, and past the briefing.
    Arena& begin(SceneId level = SceneId::onslaught_facility);

    Player& player(int index = 0) { return *hud().player(index); }
    Hud& hud() { return *scene().first<Hud>(); }

    template <class T>
    T& add(Vec2 offset) {
        return scene().create<T>(player().position() + offset);
    }

    /// Puts a weapon into player 1's hands.
    Arena& give(Weapon weapon);
    /// Moves the mouse to that side of player 1.
    Arena& aim(float heading);

private:
    Layout layout{.size = centre * 2.f};
    bool coop = false;
};

}  // namespace quorvash
