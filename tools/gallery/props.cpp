/*
 * Photographs each model of the catalogue by itself. A Plinth is placed in the layout that
 * replaces the about scene, and launching that scene creates it. On creation it splits the window
 * into two views and measures the model; when drawn, it sets its camera by the number of the view,
 * at a distance that follows from the measured size.
 */
#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/graphics/canvas.hpp"
#include "gallery/daylight.hpp"
#include "gallery/gallery.hpp"
#include "gallery/subjects.hpp"
#include "world/level_object.hpp"

namespace quorvash {
namespace {

constexpr Pixels view_size{560, 560};

/// Shows a model from above in the left view, as players see it, and from the side in the right.
class Plinth final : public LevelObject {
public:
    // Keeps a reference to the entry, which therefore has to outlive the plinth.
    explicit Plinth(const CatalogueEntry* entry) : entry{*entry} {}

    void on_create() override {
        scene().views = {view_size, 2};
        // The stretch has to be set before the measuring below, which runs every vertex through
        // the transform.
        if (entry.model == PropModel::mod_ground_fog) transform = placed_at({}, 0, {100, 100, 1});

        // The two start at opposite extremes, so the first vertex replaces both.
        Vec3 least{std::numeric_limits<float>::max()};
        Vec3 most = -least;
        for (const Vertex& vertex : entry.build()) {
            const Vec3 point = transform * glm::vec4{vertex.position, 1};
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
        centre = (least + most) / 2.f;
        // The diagonal of the box round the model: for one of 30 by 40 by 120 it is 130.
        span = glm::distance(least, most);
    }

    void draw(Canvas& canvas) const override {
        // From three spans away, a ball as wide as the span takes up about 19.2 degrees, so a
        // model fits the view of 20 degrees from any side.
        constexpr float spans_away = 3;
        // The view from above is tilted by a hair, since looking exactly along the up vector would
        // leave the camera's roll undefined.
        const Vec3 way = glm::normalize(canvas.view() == 0 ? Vec3{0, 0.01, 1} : Vec3{1, 1.6, 1.3});
        canvas.look_through({centre + way * span * spans_away, -way, {0, 0, 1}, 20, 1, span, 10 * span}, daylight());
        {
            // The ground leaves no depth behind, so it cannot hide parts of the model drawn after
            // it. The block ends this setting before the model's turn.
            const auto ground = canvas.with({.depth_write = false});
            canvas.rectangle(Rect::around(centre, Vec2{8 * span}), {96, 96, 88});
        }
        const bool glows = entry.model == PropModel::mod_ground_fog || entry.model == PropModel::mod_light_pole_light;
        const auto look = canvas.with(glows ? Canvas::Changes{.lighting = false, .alpha_test = 1, .depth_write = false}
                                            : Canvas::Changes{});
        draw_model(canvas, entry.model, entry.texture, transform);
    }

private:
    const CatalogueEntry& entry;
    Mat4 transform{1};
    Vec3 centre{};
    float span = 0;
};

}  // namespace

void add_props(Gallery& gallery) {
    for (const CatalogueEntry& entry : catalogue()) {
        const auto pose = [&](Driver& driver) {
            driver.stand_ins[SceneId::about].place<Plinth>({}, &entry);
            driver.launch_at(SceneId::about);
        };
        gallery.photograph(fmt::format("props/{}", entry.name), pose, {.window = view_size * Pixels{2, 1}});
    }
}

}  // namespace quorvash
