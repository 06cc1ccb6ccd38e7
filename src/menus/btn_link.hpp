#pragma once

#include "shell/ui/par_button.hpp"

namespace quorvash {

/// Opens another screen, and takes the focus when the player comes back from there.
class BtnLink : public ParButton {
public:
    BtnLink(Text label, SceneId target, std::optional<int> rows_above_back = {}) : label{label} {
        my_room = target;
        if (rows_above_back) yshift = *rows_above_back * row_height;
    }

    void on_create() override {
        ParButton::on_create();
        my_text = localised(label);
    }

    void activate() override { go_to(*my_room); }

private:
    Text label;
};

}  // namespace quorvash
