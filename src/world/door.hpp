#pragma once

#include "world/level_object.hpp"

namespace quorvash {

/// Two leaves that slide apart along its direction when anyone comes near. It never blocks walking.
class Door final : public LevelObject {
public:
    void on_create() override;
    void begin_step() override;
    void step() override;
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;

    /// Only then does it stop shots and a turret's sight.
    bool shut() const { return slid == 0; }

private:
    bool opening = false;
    bool sounding = false;
    int slid = 0;
    Blended shown_slide{*this};
};

}  // namespace quorvash
