#pragma once

#include "engine/graphics/canvas.hpp"
#include "shell/ui/par_button.hpp"

namespace quorvash {

/// A button of the settings column, plain or arrowed. Its label follows its option, whoever changes that.
template <class Button = ParButton>
class OptionButton : public Button {
public:
    void on_create() override {
        Button::on_create();
        this->my_text = label();
    }

    void end_step() override {
        Button::end_step();
        this->my_text = label();
    }

private:
    virtual std::string label() const = 0;

    void draw_face(Canvas& canvas) const override {
        canvas.text(this->my_text, this->position(), this->label_style(Button::small_label));
    }
};

}  // namespace quorvash
