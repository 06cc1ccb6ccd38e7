/*
 * Turns a distance travelled along a chain of points into a position and a heading.
 */
#include "engine/scene/path.hpp"

namespace quorvash {

Path::Path(std::vector<Vec2> points) : corners{std::move(points)} {
    for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
}

Path::Place Path::at(float distance) const {
    if (corners.empty()) return {};
    float left = total > 0 ? std::fmod(distance, total) : 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec2 leg = corners[i] - corners[i - 1];
        const float leg_length = glm::length(leg);
        // With corners (0,0), (10,0) and (10,10), distance 25 wraps to 5, halfway along the first
        // leg. The strict test passes over legs of no length, which would divide by zero.
        if (left < leg_length) return {corners[i - 1] + leg * (left / leg_length), heading_of(leg)};
        left -= leg_length;
    }
    return {corners.back()};
}

}  // namespace quorvash
