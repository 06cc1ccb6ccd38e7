/*
 * Draws levels as flat plans. look_down_on hides what hangs above the level, adds a PlanCamera and
 * fits the window to the wanted area. pose_as_plan calls it for the whole level with a margin,
 * then adds PlanNotes, which draws marks and rulers over the picture. The camera and the notes are
 * ordinary objects of the scene, so their depths decide when they draw.
 */
#include "gallery/plans.hpp"

#include "content_names.hpp"
#include "engine/graphics/canvas.hpp"
#include "gallery/daylight.hpp"
#include "gallery/subjects.hpp"
#include "gameplay/enemies/par_enemy.hpp"
#include "gameplay/items/gun_pickup.hpp"
#include "gameplay/items/health_pack.hpp"
#include "gameplay/items/pickup_spawner.hpp"
#include "gameplay/items/powerups.hpp"
#include "gameplay/player/player.hpp"
#include "shell/ui/par_button.hpp"
#include "world/depths.hpp"
#include "world/invisible_wall.hpp"

namespace quorvash {
namespace {

constexpr float longer_side = 1600;
constexpr float margin = 48;
constexpr float cell = 32;
constexpr int cells_between_marks = 5;

Rect shown_area(const Scene& scene) { return Rect::at({}, scene.size).grown(margin); }

/// Takes over from the level's camera, from so high up that nothing leans.
class PlanCamera final : public Object {
public:
    explicit PlanCamera(const Rect& area) : area{area} {}

    // One step from the level camera's depth, so that this view is set right after that one and
    // replaces it.
    void on_create() override { depth = depths::camera - 1; }

    void draw(Canvas& canvas) const override {
        // From 40000 up, something 400 tall that stands 600 from the centre is shifted outwards by
        // only about 6 units.
        constexpr float height = 40000;
        constexpr float tallest = 400;
        // The angle is the one at which the area's height just fills the view at ground level: for
        // a height of 1248 it is about 1.79 degrees. Up is minus y because y grows down the plan.
        // The near and far planes lie 400 above and below the ground, and what rises higher is cut
        // off.
        canvas.look_through({.eye{area.centre(), height},
                             .forward{0, 0, -1},
                             .up{0, -1, 0},
                             .field_of_view = 2 * degrees(std::atan(area.height() / 2 / height)),
                             .aspect = area.width() / area.height(),
                             .near_plane = height - tallest,
                             .far_plane = height + tallest},
                            daylight());
    }

private:
    Rect area;
};

/// Invisible walls in pink, the mother's path in orange, the numbers of the columns and rows of cells, and a frame
/// round whatever a tree could hide: the player in white, enemies in red, weapons and pickup spawners in blue, health
/// in green and the skull in gold.
class PlanNotes final : public Object {
public:
    void on_create() override { depth = depths::hud; }

    void draw(Canvas& canvas) const override {
        // Without the depth test, whatever is drawn later lies on top, so the marks show through
        // trees and the player's frame covers the others. The settings last as long as on_top
        // does.
        const auto on_top = canvas.with({.lighting = false, .alpha_test = 1, .depth_test = false});
        for (const InvisibleWall& wall : scene().all<InvisibleWall>()) {
            canvas.rectangle(wall.bounds(), {255, 0, 200, 40});
        }
        draw_path(canvas);
        frame_all<ParEnemy>(canvas, red);
        frame_all<GunPickup>(canvas, blue_note);
        frame_all<PickupSpawner>(canvas, blue_note);
        frame_all<HealthPack>(canvas, {0, 255, 60});
        frame_all<GoldSkull>(canvas, {255, 210, 0});
        frame_all<Player>(canvas, white);
        draw_ruler(canvas, {1, 0});
        draw_ruler(canvas, {0, 1});
    }

private:
    static constexpr Colour blue_note{0, 170, 255};

    template <class T>
    void frame_all(Canvas& canvas, Colour colour) const {
        constexpr float side = 38;
        constexpr float line = 2.5;
        for (const T& object : scene().all<T>()) {
            // Each pass draws one upright and one level line, first left and top, then right and
            // bottom. Their length of 38 + 2.5 closes the corners.
            for (const float half : {-side / 2, side / 2}) {
                canvas.rectangle(Rect::around(object.position() + Vec2{half, 0}, {line, side + line}), colour);
                canvas.rectangle(Rect::around(object.position() + Vec2{0, half}, {side + line, line}), colour);
            }
        }
    }

    void draw_path(Canvas& canvas) const {
        constexpr int dot_spacing = 24;
        const Path& path = scene().path();
        // A path 100 long gets dots at 0, 24, 48, 72 and 96; one of length zero gets none.
        for (int walked = 0; walked < path.length(); walked += dot_spacing) {
            canvas.rectangle(Rect::around(path.at(walked).position, Vec2{5}), {255, 130, 0});
        }
    }

    void draw_ruler(Canvas& canvas, Vec2 way) const {
        // For columns, way is (1, 0) and outward is (0, -1), above the level; for rows, outward is
        // (-1, 0), to its left.
        const Vec2 outward = way - 1.f;
        // A level 1280 wide gets marks at columns 0, 5 and so on up to 35, since column 40 would
        // start at its very edge.
        for (int index = 0; index * cell < glm::dot(scene().size, way); index += cells_between_marks) {
            const Vec2 middle = way * (index + 0.5f) * cell;
            // For column 5 the middle is x = 176: the tick is 32 wide and 4 high just above the
            // level, and the number stands 24 above it, half way into the margin.
            canvas.rectangle(Rect::around(middle + outward * 4.f, way * cell - outward * 4.f), white);
            canvas.text(std::to_string(index), middle + outward * margin / 2.f,
                        {Font::fnt_text, white, Align::centre, Anchor::middle, 0.9});
        }
    }
};

}  // namespace

void look_down_on(Driver& driver, const Rect& area, Pixels window) {
    Scene& scene = driver.scene();
    driver.state().play.weather = Weather::midday;
    // This must come before the plan's own objects are made. It reaches only those that exist by
    // now, so PlanCamera and PlanNotes stay visible whatever their depth.
    for (Object& object : scene.all<Object>()) object.visible = object.depth > depths::light_cones;
    for (ParButton& button : scene.all<ParButton>()) button.visible = false;
    scene.create<PlanCamera>(Vec2{}, area);
    driver.platform.window.pixels = window;
    // The views must have the window's new size, and there is a single one even if the level had
    // been split.
    scene.views = {window, 1};
}

void pose_as_plan(Driver& driver) {
    const Rect area = shown_area(driver.scene());
    // Scales the longer side to 1600 and keeps the proportions: an area of 1376 by 1248 gives a
    // window of about 1600 by 1451.
    look_down_on(driver, area, area.size() * longer_side / std::max(area.width(), area.height()));
    driver.scene().create<PlanNotes>();
}

void add_plans(Gallery& gallery) {
    for (const SceneId level : all_levels()) {
        gallery.photograph("plans/" + scene_name(level),
                           [&](Driver& driver) { pose_as_plan(driver.launch_at(level)); });
    }
}

}  // namespace quorvash
