#pragma once

#include <optional>

#include "autoplay/bot/ground.hpp"

namespace quorvash {

class ParEnemy;

/// How near, from centre to centre, something may come.
struct Menace {
    float harm_distance;
    float wary_distance;
    float weight = 1;
};

/// Chooses among the eight ways that keys can walk, by playing the next moments through in thought.
class Footwork {
public:
    Footwork(const Player& player, const Ground& ground) : player{player}, ground{ground} {}

    /// The heading whose step ends nearest to the point, slides along walls included.
    float towards(Vec2 point) const;
    /// The wanted heading, or another that is enough safer. No heading is standing still.
    std::optional<float> safest(std::optional<float> wanted);

private:
    struct Threat : Menace {
        Vec2 position;
        Vec2 drift{};       ///< What it moves in a frame, wherever the player goes.
        float chasing = 0;  ///< Its speed towards him.
    };

    const Player& player;
    const Ground& ground;
    std::vector<Threat> threats;
    std::optional<float> last;
    int frames_to_react = 0;

    void look_round();
    Threat threat_of(const ParEnemy& enemy) const;
    Vec2 real_step(float heading) const;
    Vec2 imagined_step(Vec2 from, Vec2 stride) const;
    float danger_at(Vec2 point, float frames) const;
    /// Of a walk that starts with this step and bends by `bend` on the way.
    float danger_of(Vec2 first_step, Vec2 stride, float bend) const;
    float least_danger(std::optional<float> heading) const;
};

}  // namespace quorvash
