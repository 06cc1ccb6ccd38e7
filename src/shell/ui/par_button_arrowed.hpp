#pragma once

#include "shell/ui/par_button.hpp"

namespace quorvash {

/// An option with an arrow on each side. `activate` is the next value.
class ParButtonArrowed : public ParButton {
public:
    void begin_step() override;
    void draw(Canvas& canvas) const override;

    virtual void previous_value() = 0;

private:
    struct Arrow {
        Arrow(Object& owner, float side) : side{side}, spring_back{owner, [this] { look = ButtonLook::idle; }} {}

        float side;
        ButtonLook look = ButtonLook::idle;
        Timer spring_back;
    };

    Arrow left{*this, -1};
    Arrow right{*this, 1};

    void press(Arrow& arrow);
    void follow_pointer(Arrow& arrow);
};

}  // namespace quorvash
