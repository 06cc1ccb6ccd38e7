#pragma once

namespace quorvash {

class Object;

/// A number that the pictures between two steps show blended from what it was when the step began, as they show an
/// object's place: a bar that fills, say. Outside the drawing it is what was last set.
class Blended {
public:
    explicit Blended(Object& owner, double value = 0);
    Blended(const Blended&) = delete;
    Blended& operator=(const Blended&) = delete;

    Blended& operator=(double value) {
        now = value;
        return *this;
    }
    operator double() const { return now; }

private:
    friend class Object;

    double now;
    double at_step_start;
    double stepped = 0;
};

}  // namespace quorvash
