/*
 * Owns the objects of the current scene, passes the events of each frame to them and answers
 * searches by type. An object enters through `adopt`, which files it in the list of each type
 * already asked for; a list made later is filled from the objects that exist. Destroyed objects
 * are skipped until `drop_destroyed` sweeps them out, so the vector of objects only grows while
 * events are being sent.
 */
#include "engine/scene/scene.hpp"

#include "engine/graphics/canvas.hpp"
#include "engine/platform/input_snapshot.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/type_registry.hpp"

namespace quorvash {

Object& Scene::create(std::string_view type, Vec2 position) { return create(owner.types().factory(type)(), position); }

Object& Scene::create(std::unique_ptr<Object> made, Vec2 position) {
    Object& object = adopt(std::move(made), position);
    object.created = true;
    object.on_create();
    return object;
}

Object& Scene::adopt(std::unique_ptr<Object> made, Vec2 position) {
    Object& object = *objects.emplace_back(std::move(made));
    object.home = this;
    object.serial = next_serial++;
    object.previous_place = position;
    object.move_to(position);

    // The first object of a concrete class is tested against every list, and later ones of that
    // class reuse the answer.
    auto [entry, new_class] = lists_by_class.try_emplace(&typeid(object));
    if (new_class) {
        for (auto& [test, list] : lists) {
            if (list.belongs(object)) entry->second.push_back(&list);
        }
    }
    object.lists = &entry->second;
    // An object is alive while this pointer is set, so placed objects count as living before their
    // `on_create` has run.
    object.life = std::make_shared<char>();
    for (ObjectList* list : *object.lists) list->add(object);
    return object;
}

ObjectList& Scene::list_for(const ObjectList::Test* test) {
    const auto [entry, is_new] = lists.try_emplace(test, *test);
    ObjectList& list = entry->second;
    if (!is_new) return list;

    // Classes with no object left are forgotten, since there is nothing to test them by.
    decltype(lists_by_class) classes_in_use;
    for (const auto& owned : objects) {
        Object& object = *owned;
        // Moving the map's node keeps the vector at its address, which the objects of that class
        // hold in `lists`. A second object of the class finds no node here, so the list is noted
        // only once.
        if (auto known = lists_by_class.extract(&typeid(object))) {
            if (list.belongs(object)) known.mapped().push_back(&list);
            classes_in_use.insert(std::move(known));
        }
        // The objects are stored in order of creation, so the new list starts out oldest first.
        if (object.alive() && list.belongs(object)) list.add(object);
    }
    lists_by_class.swap(classes_in_use);
    return list;
}

std::vector<Object*> Scene::on_line(ObjectList& list, Vec2 from, Vec2 to, Against against) {
    std::vector<Object*> found;
    if (list.count() == 0) return found;
    // An object can turn up more than once along the line; `Found` removes the repeats.
    list.grid().near_line(from, to, [&](Object& object) {
        const bool crossed = against == Against::shapes ? object.shape().crosses(from, to)
                                                        : Shape::box(object.bounds()).crosses(from, to);
        if (crossed) found.push_back(&object);
    });
    return found;
}

/// The handler that asks for another scene is the last one to run in this one.
template <class Event>
void Scene::send(Event event) {
    // Counted beforehand, so an object created by a handler first takes part in the next event. An
    // index stays good when the vector grows, where an iterator would not.
    const std::size_t count = objects.size();
    for (std::size_t i = 0; i < count && !leaving; ++i) {
        if (objects[i]->alive()) std::invoke(event, *objects[i]);
    }
}

void Scene::begin(SceneId id, const Layout& layout, bool game_start) {
    owner.platform().renderer.begin_scene();
    current = id;
    size = layout.size;
    route = layout.path;
    views = {};

    // All of them exist before the first `on_create`, which may visit and destroy the others.
    const std::size_t first_placed = objects.size();
    for (const Placement& placement : layout.placed) {
        auto made = placement.make();
        made->turn = placement.angle;
        made->stretch = placement.scale;
        adopt(std::move(made), placement.position);
    }
    for (std::size_t i = 0; i < layout.placed.size(); ++i) {
        // Whatever `on_create` creates is appended behind the placed objects, and nothing is swept
        // before the end of `begin`, so this index still fits its placement.
        Object& object = *objects[first_placed + i];
        if (!object.alive()) continue;
        object.created = true;
        object.on_create();
        // The object may have destroyed itself in `on_create`, so it is checked again.
        if (object.alive() && layout.placed[i].set_up) layout.placed[i].set_up(object);
    }
    if (layout.set_up) layout.set_up(*this);

    if (game_start) send(&Object::on_game_start);
    send(&Object::on_scene_start);
    drop_destroyed();
}

void Scene::run_frame(const InputSnapshot& input) {
    for (const Answer& answer : input.answers) send([&](Object& object) { object.on_answer(answer); });
    // Done for all objects before the first `begin_step`, so a handler there that looks at another
    // object finds its previous position up to date.
    send([](Object& object) {
        object.previous_place = object.place;
        object.begin_step_blending();
        object.animate();
    });
    send(&Object::begin_step);

    // The clocks advance before the timers run. After 100 frames, 30 of them paused, the real
    // clock has gained 100 and the play clock 70.
    ++real_ticks;
    if (!paused) ++play_ticks;
    send(&Object::run_timers);

    if (input.pointers[0].left.released) send(&Object::on_pointer_released);
    send(&Object::step);
    // Looked at afresh, so a pause made in `step` already holds motion and collisions in this
    // frame, although the play clock has ticked.
    if (!paused) {
        send(&Object::move);
        send(&Object::collide);
    }
    send(&Object::end_step);
    drop_destroyed();
}

void Scene::draw(Canvas& canvas, Pixels window, float blend) {
    std::vector<Object*> shown;
    for (const auto& object : objects) {
        if (object->alive() && object->visible) shown.push_back(object.get());
    }
    // The greatest depth is drawn first. Objects of equal depth stay in order of creation, so the
    // newer one is drawn later.
    std::ranges::stable_sort(shown, std::greater{}, &Object::depth);

    // Every object is drawn as it stands at the picture's instant, and then put back.
    const bool between_steps = blend < 1;
    // At blend 1 the picture shows the last step itself, so no pose needs changing or putting
    // back.
    if (between_steps) {
        for (Object* object : shown) object->show_between_steps(blend);
    }
    draw_views(canvas, window, shown);
    if (between_steps) {
        for (Object* object : shown) object->show_as_stepped();
    }
}

void Scene::draw_views(Canvas& canvas, Pixels window, std::span<Object* const> shown) const {
    for (int view = 0; view < views.count; ++view) {
        canvas.begin_pass(view, views.port(view, window), views.size);
        for (const Object* object : shown) object->draw(canvas);
    }
    canvas.begin_pass(0, views.picture(window), views.screen_size());
    for (const Object* object : shown) object->draw_screen(canvas);
}

void Scene::end() {
    // Must be cleared first, since `send` delivers nothing while it is set. A handler may set it
    // again, which cuts the event short for the objects after it.
    leaving = false;
    send(&Object::on_scene_end);
    std::erase_if(objects, [](const auto& object) { return !object->persistent || !object->alive(); });
    lists.clear();
    // The lists are gone, so pointers to them must go too. The entries themselves stay, because
    // persistent objects still point at them.
    for (auto& [type, its_lists] : lists_by_class) its_lists.clear();
}

void Scene::drop_destroyed() {
    // The lists go first, because their sweep asks each object whether it is alive, and the next
    // line frees the dead ones.
    for (auto& [test, list] : lists) list.drop_destroyed();
    std::erase_if(objects, [](const auto& object) { return !object->alive(); });
}

}  // namespace quorvash
