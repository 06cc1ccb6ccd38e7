#include "engine/scene/steering.hpp"

namespace quorvash {
namespace {

/// Short enough to find the mouth of a gap not much wider than the walker.
constexpr float look_ahead = 7;
/// Detours keep to multiples of this, so that they run exactly along walls and do not bounce off them.
constexpr float notch = 15;
constexpr float sharpest_turn_back = 90;
/// More than a full turn means that the walker is shut in.
constexpr float hopeless_turn = 450;
constexpr int steps_of_thought = 80;
constexpr std::size_t remembered_setbacks = 8;
/// A goal that has moved this far may now be nearer the other way round.
constexpr float rethink_distance = 96;
/// A detour ends only after this much straight walking, or a curved obstacle would be met afresh at every step.
constexpr float clear_distance = 20;

float shared_area(const Rect& a, const Rect& b) {
    return std::max(0.f, std::min(a.right, b.right) - std::max(a.left, b.left)) *
           std::max(0.f, std::min(a.bottom, b.bottom) - std::max(a.top, b.top));
}

}  // namespace

/// The obstacles within one step of the walker, were it to stand at a given place.
class Steering::Surroundings {
public:
    Surroundings(const Object& walker, Vec2 at, float length, Finder find)
        : body{walker.shape().moved(at - walker.position())} {
        find(walker.scene(), body.bounds().grown(std::max(length, look_ahead) + 1), walker, obstacles);
    }

    bool open(float heading, float length, float look) const {
        const Vec2 way = along(heading);
        return obstacles.empty() || (fits(way * std::max(length, look)) && fits(way * length));
    }

private:
    Shape body;
    Shapes obstacles;

    bool fits(Vec2 offset) const {
        const Shape moved = body.moved(offset);
        return std::ranges::none_of(obstacles, [&](const Shape* obstacle) {
            if (!moved.overlaps(*obstacle)) return false;
            // A walker that was made inside something may leave it, but not go deeper.
            return !body.overlaps(*obstacle) || shared_area(moved.bounds(), obstacle->bounds()) >
                                                    shared_area(body.bounds(), obstacle->bounds()) + 0.01f;
        });
    }
};

void Steering::step(Object& walker, Vec2 goal, float length, Finder find) {
    const Vec2 to_goal = goal - walker.position();
    length = std::min(length, glm::length(to_goal));
    if (length <= 0) return;
    if (glm::distance(goal, planned_for) > rethink_distance) detour = {};

    const Surroundings around{walker, walker.position(), length, find};
    const bool was_clear = detour.clear_run > 0;
    auto heading = choose_heading(detour, around, to_goal, length);
    // What turns a walker back just after he got clear is another obstacle, such as the far post of a doorway.
    if (!heading || (was_clear && detour.aside() > sharpest_turn_back)) {
        detour = plan(walker, goal, length, find);
        if (met_before(walker.position(), goal)) detour.side = -detour.side;
        planned_for = goal;
        heading = choose_heading(detour, around, to_goal, length);
    }
    if (!heading) return;
    walker.move_by(along(*heading, length));
    walker.direction = *heading;
}

/// True every second time that the walker is stopped at the same place: the way that looks shorter leads in a circle.
bool Steering::met_before(Vec2 place, Vec2 goal) {
    if (glm::distance(goal, planned_for) > look_ahead) setbacks.clear();
    if (std::erase_if(setbacks, [&](Vec2 earlier) { return glm::distance(earlier, place) < look_ahead; }) > 0)
        return true;
    if (setbacks.size() == remembered_setbacks) setbacks.erase(setbacks.begin());
    setbacks.push_back(place);
    return false;
}

Steering::Detour Steering::plan(const Object& walker, Vec2 goal, float first_step, Finder find) {
    const float straight = heading_of(goal - walker.position());
    const auto way_round = [&](int side) {
        Detour tried{side, straight, straight};
        Vec2 at = walker.position();
        int steps = 0;
        for (; steps < steps_of_thought && tried.side != 0; ++steps) {
            // A longer first step might skip the very corner that stopped the walker.
            const float length = steps == 0 ? first_step : look_ahead;
            const auto heading = choose_heading(tried, {walker, at, length, find}, goal - at, length);
            if (!heading) return std::numeric_limits<float>::max();
            at += along(*heading, length);
        }
        return steps * look_ahead + glm::distance(at, goal);
    };
    return {way_round(1) <= way_round(-1) ? 1 : -1, straight, straight};
}

/// Nothing when the way is shut and there is no detour to follow.
std::optional<float> Steering::choose_heading(Detour& detour, const Surroundings& around, Vec2 to_goal, float length) {
    const float straight = heading_of(to_goal);
    detour.straight += turn_between(detour.straight, straight);
    const float aside = detour.aside();
    if (aside <= sharpest_turn_back && around.open(straight, length, std::min(look_ahead, glm::length(to_goal)))) {
        detour.heading = detour.straight;
        detour.clear_run += length;
        if (detour.clear_run > clear_distance) detour = {};
        return straight;
    }
    if (detour.side == 0 || aside > hopeless_turn) return std::nullopt;
    detour.clear_run = 0;

    // Sweeps outward from as far back towards the goal as one step may turn.
    const float least = detour.straight * detour.side + std::max(0.f, aside - sharpest_turn_back);
    const float first = std::ceil(least / notch - 0.01f) * notch;
    for (int notches = 0; notches * notch < 360; ++notches) {
        const float turn = first + notches * notch;
        if (around.open(turn * detour.side, length, look_ahead)) return detour.heading = turn * detour.side;
    }
    return std::nullopt;
}

}  // namespace quorvash
