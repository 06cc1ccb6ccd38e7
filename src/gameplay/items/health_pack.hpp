#pragma once

#include "gameplay/play_object.hpp"

namespace quorvash {

/// Heals both players to the full, over a second or two.
class HealthPack final : public PlayObject {
public:
    void on_create() override;
    void step() override;
    void collide() override;
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;

    bool used() const { return healing; }

private:
    bool healing = false;

    bool allowed() const;
};

}  // namespace quorvash
