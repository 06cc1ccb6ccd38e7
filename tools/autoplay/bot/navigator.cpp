/*
 * Holds one trip at a time and follows it, choosing anew when the wait runs out or the trip is
 * lost. The way is stored backwards, with the goal at the front and the nearest point at the back,
 * so points left behind are cut off the end. The update must run before waypoint and crate_ahead
 * are asked, as both look only at that trimmed end.
 */
#include "autoplay/bot/navigator.hpp"

namespace quorvash {

namespace {

constexpr std::size_t nodes_ahead = 14;
constexpr float strayed_distance = 40;
constexpr float arrived_distance = 3;
/// Keeps him from dithering between two errands.
constexpr float worth_of_carrying_on = 60;

// A long search is made less often.
constexpr int least_frames_between_thoughts = 12;
constexpr int most_frames_between_thoughts = 60;
constexpr float units_to_a_frame_of_waiting = 14;

}  // namespace

void Navigator::update(bool impatient) {
    const auto distance = [&](Vec2 point) { return glm::distance(point, player.position()); };
    bool lost = false;
    if (current) {
        const auto ahead = stretch_ahead();
        const auto nearest = std::ranges::min_element(ahead, {}, distance);
        // Cuts what lies behind the nearest point: if that is number 11 of 0 to 13, two points go.
        // The nearest itself stays, so the way never becomes empty here.
        current->way.resize(current->way.size() - (ahead.end() - nearest - 1));
        lost = !current->errand.object || distance(current->way.back()) > strayed_distance;
    }
    if (--frames_to_rethink <= 0 || lost) rethink(impatient);
}

void Navigator::rethink(bool impatient) {
    std::vector<Errand> errands = errands_for(player, impatient);
    for (Errand& errand : errands) {
        // Another errand has to be better by more than this bonus to draw him away.
        if (current && errand.object.get() == current->errand.object.get()) errand.worth += worth_of_carrying_on;
    }
    current = finder.best_trip(player.position(), std::move(errands), player.arsenal.current() != Weapon::none);
    // A trip of 280 units is kept for 20 frames. Anything under about 168 gets the least wait, and
    // 840 or more the longest, as does having no trip.
    frames_to_rethink = !current ? most_frames_between_thoughts
                                 : std::clamp(rounded(current->length() / units_to_a_frame_of_waiting),
                                              least_frames_between_thoughts, most_frames_between_thoughts);
}

std::span<const Vec2> Navigator::stretch_ahead() const {
    return std::span{current->way}.last(std::min(nodes_ahead, current->way.size()));
}

std::optional<Vec2> Navigator::waypoint() const {
    if (!current) return std::nullopt;
    if (glm::distance(current->way.front(), player.position()) < arrived_distance) return std::nullopt;
    const auto ahead = stretch_ahead();
    // Failing a straight walk, he keeps closely to the way.
    const auto close = ahead.end() - std::min<std::ptrdiff_t>(3, std::ssize(ahead));
    // Tests the farthest points first, to cut corners. If none can be reached straight, the search
    // ends at the third point from the near end, or at the farthest if there are fewer.
    return *std::find_if(ahead.begin(), close,
                         [&](Vec2 point) { return ground.straight_walk(player.position(), point); });
}

const Crate* Navigator::crate_ahead() const {
    if (!current) return nullptr;
    const auto ahead = stretch_ahead();
    const auto blocked =
        std::find_if(ahead.rbegin(), ahead.rend(), [&](Vec2 point) { return ground.at(point).crates > 0; });
    if (blocked == ahead.rend()) return nullptr;
    return player.scene().touching<Crate>(player.shape().moved(*blocked - player.position())).first();
}

}  // namespace quorvash
