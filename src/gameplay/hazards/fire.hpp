#pragma once

#include "gameplay/hazards/par_hazard.hpp"

namespace quorvash {

/// One flame. It lasts for one run of its animation.
class Fire final : public ParHazard {
public:
    void on_create() override;
    void on_animation_end() override { destroy(); }
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;
    void touch(Player& victim) override;
};

/// A heap of hay that burns for the whole level.
class HayOnFire final : public PlayObject {
public:
    void on_create() override;
    void step() override;
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;

private:
    float size = 1;
};

}  // namespace quorvash
