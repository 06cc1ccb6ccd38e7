#pragma once

#include "gameplay/enemies/par_zombie.hpp"

namespace quorvash {

/// Stops short of its target, and throws something at it every three seconds.
class SpittingZombie : public ParZombie {
public:
    void draw(Canvas& canvas) const override;

protected:
    using ParZombie::ParZombie;

    virtual void spit() = 0;
    /// What it is about to throw, as a warning.
    virtual void draw_load(Canvas& canvas) const = 0;

private:
    static constexpr int reload_frames = 90;

    int shoot_alarm = reload_frames;

    void act() override;
    void look_at_target() override;
};

class ZombieRanged final : public SpittingZombie {
public:
    ZombieRanged();

private:
    bool yields_to(const ParZombie& other) const override;
    void spit() override;
    void draw_load(Canvas& canvas) const override;
};

/// Webs the players for the others to catch, and has no interest in the supplies.
class ZombieCrawling final : public SpittingZombie {
public:
    ZombieCrawling();

private:
    bool goes_for_supplies() const override { return false; }
    bool yields_to(const ParZombie& other) const override;
    void spit() override;
    void draw_load(Canvas& canvas) const override;
};

}  // namespace quorvash
