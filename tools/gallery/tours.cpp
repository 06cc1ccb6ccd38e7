#include <set>

#include <glm/common.hpp>

#include "gallery/gallery.hpp"
#include "gallery/subjects.hpp"
#include "world/crate.hpp"

namespace quorvash {
namespace {

constexpr Pixels view_size{896, 504};
constexpr Pixels sheet{2, 3};
constexpr int gutter = 6;

/// The points of a grid that a player can walk to, shooting through crates.
std::vector<Vec2> walkable_ground(Scene& scene, const Object& player) {
    constexpr float stride = 16;
    const auto is_open = [&](Vec2 point) {
        if (!Rect::at({}, scene.size).contains(point)) return false;
        for (const ParSolid& solid : scene.touching<ParSolid>(player.shape().moved(point - player.position()))) {
            if (!dynamic_cast<const Crate*>(&solid)) return false;
        }
        return true;
    };
    std::vector<Vec2> ground{player.position()};
    std::set<std::pair<float, float>> seen;
    for (std::size_t i = 0; i < ground.size(); ++i) {
        for (const Vec2 way : {Vec2{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
            const Vec2 next = (glm::round(ground[i] / stride) + way) * stride;
            if (seen.emplace(next.x, next.y).second && is_open(next)) ground.push_back(next);
        }
    }
    return ground;
}

std::size_t index_of_nearest(const std::vector<Vec2>& points, Vec2 to) {
    return std::ranges::min_element(points, {}, [&](Vec2 point) { return glm::distance(point, to); }) - points.begin();
}

/// Starts from stops as far apart as can be, then moves each to the middle of the ground that is nearest to it.
std::vector<Vec2> spread_stops(const std::vector<Vec2>& ground, std::size_t count) {
    constexpr int rounds = 8;
    std::vector<Vec2> stops{ground.front()};
    const auto loneliness = [&](Vec2 point) { return glm::distance(point, stops[index_of_nearest(stops, point)]); };
    while (stops.size() < count) stops.push_back(std::ranges::max(ground, {}, loneliness));

    for (int round = 0; round < rounds; ++round) {
        std::vector<Vec3> sums(count);  // Of the points, and in z their number.
        for (const Vec2 point : ground) sums[index_of_nearest(stops, point)] += Vec3{point, 1};
        for (std::size_t i = 0; i < count; ++i) {
            if (sums[i].z > 0) stops[i] = ground[index_of_nearest(ground, Vec2{sums[i]} / sums[i].z)];
        }
    }
    return stops;
}

void paste(Picture& onto, const Picture& picture, Pixels corner) {
    for (int y = 0; y < picture.size.y; ++y) {
        std::copy_n(&picture.at(0, y), picture.size.x, &onto.at(corner.x, corner.y + y));
    }
}

Picture tour(Gallery& gallery, Driver& driver) {
    Object* player = driver.state().level.players[0].get();
    if (!player) throw std::runtime_error{"the level has no player"};

    // No frame is played on the way, so that nothing wakes or bites; hence nothing may stay culled.
    for (LevelObject& object : driver.scene().all<LevelObject>()) object.visible = true;

    Picture contact_sheet{(view_size + gutter) * sheet - gutter, white};
    int index = 0;
    for (const Vec2 stop : spread_stops(walkable_ground(driver.scene(), *player), sheet.x * sheet.y)) {
        player->move_to(stop);
        const Pixels place{index % sheet.x, index / sheet.x};
        paste(contact_sheet, gallery.snapshot(driver), place * (view_size + gutter));
        ++index;
    }
    return contact_sheet;
}

}  // namespace

void add_tours(Gallery& gallery) {
    for (const SceneId level : all_levels()) {
        const auto make = [&](Driver& driver) {
            enter(driver, level);
            return tour(gallery, driver);
        };
        gallery.compose("tours/" + scene_name(level), make, {.window = view_size});
    }
}

}  // namespace quorvash
