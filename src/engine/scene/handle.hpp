#pragma once

#include <memory>

namespace quorvash {

/// Refers to an object, and knows when that object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : object{&object}, life{object.life_sign()} {}
    Handle(T* object) : Handle{object ? Handle{*object} : Handle{}} {}

    /// Null once the object has been destroyed.
    T* get() const { return life.expired() ? nullptr : object; }

    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* object = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace quorvash
