/*
 * Keeps the objects of one type in the order they were added, and mirrors the living ones in a
 * grid once a search has asked for it.
 */
#include "engine/scene/object_list.hpp"

namespace quorvash {

void ObjectList::add(Object& object) {
    members.push_back(&object);
    ++living;
    if (cells) cells->insert(object);
}

void ObjectList::note_moved(Object& object, const Rect& old_bounds) {
    if (cells) cells->update(object, old_bounds);
}

void ObjectList::note_destroyed(const Object& object) {
    --living;
    if (cells) cells->erase(object, object.bounds());
}

void ObjectList::drop_destroyed() {
    // Destroying an object lowers the count but leaves its pointer, so equal numbers mean there is
    // nothing to sweep.
    if (living == std::ssize(members)) return;
    std::erase_if(members, [](const Object* object) { return !object->alive(); });
}

const SpatialGrid& ObjectList::grid() {
    if (!cells) {
        cells.emplace();
        for (Object& object : ObjectRange<Object>{members}) cells->insert(object);
    }
    return *cells;
}

}  // namespace quorvash
