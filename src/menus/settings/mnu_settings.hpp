#pragma once

#include "shell/ui/par_title.hpp"

namespace quorvash {

struct ControlsList;

/// The slot's options in one column, beside the lists of controls. Which of them there are depends on the machine.
class MnuSettings final : public ParTitle {
public:
    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) const override;

private:
    bool my_has_touch = false;

    void create_options();
    void draw_controls(Canvas& canvas, const ControlsList& list, float top) const;
    void draw_save_location(Canvas& canvas) const;
};

Layout settings_layout();

}  // namespace quorvash
