#pragma once

#include "engine/core/colour.hpp"
#include "shell/ui/par_title.hpp"

namespace quorvash {

/// Names a new slot, or renames the one in play, on a keyboard that any device can work.
class MnuSaveName final : public ParTitle {
public:
    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) const override;

    void type(char32_t character);
    void erase();
    /// Stores the name, which is also what creates a slot, and leaves.
    void finish();

private:
    Timer flash{*this, [this] { highlight_color = white; }};
    std::u32string new_user_name;
    Colour highlight_color = white;
    int blink_frame = 0;

    bool renaming() const { return state().menu.prev_room == SceneId::settings; }
    void answer_key(bool accepted);
};

Layout save_name_layout();

}  // namespace quorvash
