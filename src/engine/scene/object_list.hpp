#pragma once

#include <iterator>
#include <optional>
#include <type_traits>

#include "engine/scene/spatial_grid.hpp"

namespace quorvash {

/// Sees an object as a type that it is known to have: one of its parents, or a role that it plays.
template <class T>
T& as_type(Object& object) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T&>(object);
    } else {
        return dynamic_cast<T&>(object);
    }
}

/// The objects of one type, oldest first. Destroyed ones keep their places until the frame is over.
class ObjectList {
public:
    using Test = bool (*)(const Object&);

    explicit ObjectList(Test belongs) : belongs{belongs} {}

    const Test belongs;

    const std::vector<Object*>& objects() const { return members; }
    int count() const { return living; }

    void add(Object& object);
    void note_moved(Object& object, const Rect& old_bounds);
    void note_destroyed(const Object& object);
    void drop_destroyed();

    /// Made when first asked for, since most types are never searched by place.
    const SpatialGrid& grid();

private:
    std::vector<Object*> members;
    int living = 0;
    std::optional<SpatialGrid> cells;
};

/// A loop over a list that passes over whatever is destroyed meanwhile, and does not reach what is created meanwhile.
template <class T>
class ObjectRange {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const std::vector<Object*>& objects, std::size_t end) : objects{&objects}, end{end} {
            skip_destroyed();
        }

        T& operator*() const { return as_type<T>(*(*objects)[index]); }
        Iterator& operator++() {
            ++index;
            skip_destroyed();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return index == end; }

    private:
        const std::vector<Object*>* objects = nullptr;
        std::size_t index = 0;
        std::size_t end = 0;

        void skip_destroyed() {
            while (index < end && !(*objects)[index]->alive()) ++index;
        }
    };

    explicit ObjectRange(const std::vector<Object*>& objects) : objects{objects}, size{objects.size()} {}

    Iterator begin() const { return {objects, size}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const std::vector<Object*>& objects;
    std::size_t size;
};

/// The answer to a search, oldest first. A loop over it passes over whatever is destroyed meanwhile.
template <class T>
class Found {
public:
    explicit Found(std::vector<Object*> found) : objects{std::move(found)} {
        std::ranges::sort(objects, [](const Object* a, const Object* b) { return a->older_than(*b); });
        objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    }

    typename ObjectRange<T>::Iterator begin() const { return {objects, objects.size()}; }
    std::default_sentinel_t end() const { return {}; }

    bool any() const { return begin() != end(); }
    T* first() const { return any() ? &*begin() : nullptr; }

private:
    std::vector<Object*> objects;
};

}  // namespace quorvash
