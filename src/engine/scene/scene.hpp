#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/graphics/views.hpp"
#include "engine/scene/layout.hpp"
#include "engine/scene/object_list.hpp"

namespace quorvash {

class Runtime;
struct InputSnapshot;

/// What a line is tested against: the objects' collision shapes, or the upright boxes round them.
enum class Against { shapes, bounds };

/// The objects that exist now. In a query, T is any parent class or role, and the answers come oldest first.
class Scene {
public:
    explicit Scene(Runtime& runtime) : owner{runtime} {}

    Runtime& runtime() const { return owner; }
    SceneId id() const { return current; }
    const Path& path() const { return route; }

    Vec2 size{};
    Views views;
    /// Holds motion, collisions, animation and the timers on the play clock. It lasts through a change of scene.
    bool paused = false;

    /// The new object's `on_create` has run when this returns, and it takes part in the frame's later events.
    template <class T, class... Arguments>
    T& create(Vec2 position = {}, Arguments&&... arguments) {
        return static_cast<T&>(create(std::make_unique<T>(std::forward<Arguments>(arguments)...), position));
    }
    Object& create(std::string_view type, Vec2 position);

    template <class T>
    ObjectRange<T> all() {
        return ObjectRange<T>{list_of<T>().objects()};
    }

    template <class T>
    int count() {
        return list_of<T>().count();
    }

    template <class T>
    bool any() {
        return count<T>() > 0;
    }

    template <class T>
    T* first() {
        return any<T>() ? &*all<T>().begin() : nullptr;
    }

    /// The one whose centre is nearest.
    template <class T>
    T* nearest(Vec2 point) {
        T* found = nullptr;
        float least = std::numeric_limits<float>::max();
        for (T& object : all<T>()) {
            if (const float distance = glm::distance(object.position(), point); distance < least) {
                least = distance;
                found = &object;
            }
        }
        return found;
    }

    template <class T>
    Found<T> touching(const Shape& shape, const Object* except = nullptr) {
        return search<T>(shape.bounds(),
                         [&](const Object& other) { return &other != except && shape.overlaps(other.shape()); });
    }

    template <class T>
    Found<T> touching(const Object& object) {
        return touching<T>(object.shape(), &object);
    }

    template <class T>
    bool would_touch(const Object& object, Vec2 position) {
        return touching<T>(object.shape().moved(position - object.position()), &object).any();
    }

    /// The others whose collision box is less than `distance` from the object's.
    template <class T>
    Found<T> within(const Object& object, float distance) {
        return search<T>(object.bounds().grown(distance), [&](const Object& other) {
            return &other != &object && object.distance_to(other) < distance;
        });
    }

    template <class T>
    Found<T> at(Vec2 point) {
        return search<T>(Rect::at(point, {}), [&](const Object& other) { return other.shape().contains(point); });
    }

    template <class T>
    Found<T> on_line(Vec2 from, Vec2 to, Against against = Against::shapes) {
        return Found<T>{on_line(list_of<T>(), from, to, against)};
    }

    /// The frames that a clock has counted since the game began.
    std::int64_t ticks(Timer::Clock clock) const { return clock == Timer::Clock::real ? real_ticks : play_ticks; }

private:
    friend class Runtime;

    Runtime& owner;
    SceneId current{};
    Path route;
    std::vector<std::unique_ptr<Object>> objects;
    std::uint64_t next_serial = 0;
    std::int64_t real_ticks = 0;
    std::int64_t play_ticks = 0;
    bool leaving = false;

    // A type gets its list when it is first asked for.
    std::unordered_map<const ObjectList::Test*, ObjectList> lists;
    std::unordered_map<const std::type_info*, std::vector<ObjectList*>> lists_by_class;

    template <class T>
    static constexpr ObjectList::Test test_for = [](const Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&object) != nullptr;
        }
    };

    template <class T>
    ObjectList& list_of() {
        return list_for(&test_for<std::remove_const_t<T>>);
    }

    template <class T, class Matches>
    Found<T> search(const Rect& area, Matches matches) {
        std::vector<Object*> found;
        if (ObjectList& list = list_of<T>(); list.count() > 0) {
            list.grid().near(area, [&](Object& object) {
                if (matches(object)) found.push_back(&object);
            });
        }
        return Found<T>{std::move(found)};
    }

    static std::vector<Object*> on_line(ObjectList& list, Vec2 from, Vec2 to, Against against);
    ObjectList& list_for(const ObjectList::Test* test);
    Object& adopt(std::unique_ptr<Object> object, Vec2 position);
    Object& create(std::unique_ptr<Object> object, Vec2 position);

    template <class Event>
    void send(Event event);
    void begin(SceneId id, const Layout& layout, bool game_start);
    void run_frame(const InputSnapshot& input);
    /// `blend` is where the picture stands between the last two steps, from 0 to 1.
    void draw(Canvas& canvas, Pixels window, float blend);
    void draw_views(Canvas& canvas, Pixels window, std::span<Object* const> shown) const;
    void end();
    void drop_destroyed();
};

}  // namespace quorvash
