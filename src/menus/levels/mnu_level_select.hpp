#pragma once

#include "shell/ui/par_title.hpp"

namespace quorvash {

/// The choice of a mission and its difficulty, or of a map and its weather.
class MnuLevelSelect final : public ParTitle {
public:
    struct Wording {
        Text title;
        Text prompt;
        Text checks_heading;
    };

    explicit MnuLevelSelect(const Wording& wording) : wording{wording} {}

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) const override;

private:
    Wording wording;
};

Layout mission_select_layout();
Layout level_select_layout();

}  // namespace quorvash
