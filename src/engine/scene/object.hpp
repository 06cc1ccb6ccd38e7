#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/content/ids.hpp"
#include "engine/core/shape.hpp"
#include "engine/scene/blended.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/timer.hpp"

namespace quorvash {

class Canvas;
class ObjectList;
class Scene;
struct Answer;

/// Anything in a scene. It has no scene yet in its constructor, so its life begins in `on_create`.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual void on_create() {}
    virtual void on_game_start() {}
    virtual void on_scene_start() {}
    virtual void on_scene_end() {}
    /// Only `destroy` calls this; the end of the scene does not.
    virtual void on_destroy() {}

    // The events of a frame, in their order. Each goes to every object, oldest first, before the next begins.
    virtual void on_answer(const Answer& /*answer*/) {}
    virtual void on_animation_end() {}
    virtual void begin_step() {}
    // Timers run here.
    virtual void on_pointer_released() {}
    virtual void step() {}
    // Objects with a speed move here. Neither that nor `collide` happens while the scene is paused.
    virtual void collide() {}
    virtual void end_step() {}
    /// Once for each view, the deepest object first.
    virtual void draw(Canvas& /*canvas*/) const {}
    /// Once, over all the views.
    virtual void draw_screen(Canvas& /*canvas*/) const {}

    Scene& scene() const { return *home; }

    /// Takes it out of the scene at once. Its memory lasts to the end of the frame, so the caller can run on.
    void destroy();
    bool alive() const { return life != nullptr; }
    std::weak_ptr<const void> life_sign() const { return life; }
    bool older_than(const Object& other) const { return serial < other.serial; }

    Vec2 position() const { return place; }
    /// Where it was when this frame began.
    Vec2 previous_position() const { return previous_place; }
    void move_to(Vec2 position);
    void move_by(Vec2 offset) { move_to(place + offset); }

    /// The angle and the scale apply to the collision shape too.
    float angle() const { return turn; }
    void set_angle(float angle);
    Vec2 scale() const { return stretch; }
    void set_scale(Vec2 scale);
    void set_scale(float scale) { set_scale(Vec2{scale}); }

    /// Has an image made ready, so that the frame that first draws it need not wait. A sprite needs no such notice.
    void expect(Image picture) const;

    /// Also takes the image's collision shape and its number of frames.
    void set_sprite(Image image);
    Image sprite() const { return *image; }
    int frame() const { return static_cast<int>(frame_position + tolerance); }

    /// Around the object's own origin.
    void set_shape(const Shape& shape);
    /// As it lies in the scene.
    const Shape& shape() const { return placed_shape; }
    const Rect& bounds() const { return placed_shape.bounds(); }

    /// The gap between the two collision boxes.
    float distance_to(const Object& other) const { return bounds().distance_to(other.bounds()); }
    float centre_distance_to(const Object& other) const { return glm::distance(place, other.place); }
    float heading_to(const Object& other) const { return heading_of(other.place - place); }
    bool touches(const Object& other) const { return placed_shape.overlaps(other.placed_shape); }

    float direction = 0;
    float speed = 0;
    float friction = 0;
    float frame_speed = 0;
    bool animates_while_paused = false;
    float depth = 0;
    bool visible = true;
    bool persistent = false;  ///< It stays when the scene changes.

private:
    friend class Scene;
    friend class Timer;
    friend class Blended;

    /// What a picture between two steps blends: where the object stood, how it was turned and how large it was.
    struct Pose {
        Vec2 place{};
        float turn = 0;
        Vec2 stretch{1};
        float direction = 0;
    };

    Scene* home = nullptr;
    std::uint64_t serial = 0;
    std::shared_ptr<const void> life;
    bool created = false;
    const std::vector<ObjectList*>* lists = nullptr;
    std::vector<Timer*> timers;
    std::vector<Blended*> blended;

    Vec2 place{};
    Vec2 previous_place{};
    float turn = 0;
    Vec2 stretch{1};
    Shape own_shape;
    Shape placed_shape;

    Pose step_start;
    Pose stepped;
    bool placed_this_step = true;

    std::optional<Image> image;
    int frame_count = 1;
    double frame_position = 0;

    void place_shape();
    Pose pose() const { return {place, turn, stretch, direction}; }
    void take_pose(const Pose& pose);
    void begin_step_blending();
    /// For a picture: between the pose and the blended numbers at the start of this step (0) and the present ones (1).
    /// Whatever has been created or put down somewhere new this step stands where it is. The collision shape stays.
    void show_between_steps(float blend);
    void show_as_stepped();
    void animate();
    void run_timers();
    void move();
};

}  // namespace quorvash
