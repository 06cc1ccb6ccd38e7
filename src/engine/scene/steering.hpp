#pragma once

#include "engine/scene/scene.hpp"

namespace quorvash {

/// Walks an object towards a point and round whatever stands in its way. At an obstacle it tries both sides in thought,
/// takes the shorter, and keeps to the obstacle until it has turned back as far as it turned aside. Counting the turn
/// is what gets it out of corners and pockets.
class Steering {
public:
    /// Takes one step of `length` among the objects of type Obstacle, and sets the walker's `direction` to the step's.
    template <class Obstacle>
    void step(Object& walker, Vec2 goal, float length) {
        step(walker, goal, length, [](Scene& scene, const Rect& area, const Object& except, Shapes& shapes) {
            for (const Object& obstacle : scene.touching<Obstacle>(Shape::box(area), &except))
                shapes.push_back(&obstacle.shape());
        });
    }

private:
    using Shapes = std::vector<const Shape*>;
    using Finder = void (*)(Scene&, const Rect&, const Object&, Shapes&);

    class Surroundings;

    struct Detour {
        int side = 0;        ///< 1 turns aside to the left, -1 to the right; 0 is no detour.
        float straight = 0;  ///< The heading to the goal. Neither heading wraps, so they differ by the whole turn.
        float heading = 0;
        float clear_run = 0;

        float aside() const { return (heading - straight) * side; }
    };

    Detour detour;
    Vec2 planned_for{};
    std::vector<Vec2> setbacks;  ///< Where it has been stopped on its way to a goal that stands still.

    void step(Object& walker, Vec2 goal, float length, Finder find);
    bool met_before(Vec2 place, Vec2 goal);
    static Detour plan(const Object& walker, Vec2 goal, float first_step, Finder find);
    static std::optional<float> choose_heading(Detour& detour, const Surroundings& around, Vec2 to_goal, float length);
};

}  // namespace quorvash
