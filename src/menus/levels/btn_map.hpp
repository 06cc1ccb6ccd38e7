#pragma once

#include "shell/ui/par_button.hpp"

namespace quorvash {

/// Starts a mission or a map of the mode chosen, and shows what has been achieved there.
class BtnMap final : public ParButton {
public:
    explicit BtnMap(int my_map) : my_map{my_map} {}

    void on_create() override;
    void activate() override;

private:
    int my_map;

    void draw_face(Canvas& canvas) const override;
    void draw_records(Canvas& canvas) const;
};

}  // namespace quorvash
