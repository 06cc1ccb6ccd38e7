#pragma once

#include "engine/scene/steering.hpp"
#include "gameplay/enemies/par_enemy.hpp"

namespace quorvash {

struct ZombieKind {
    std::array<Image, 3> variants;
    float spawned_scale;
    float full_scale;
    float drawn_scale = 1;  ///< On top of the scale that its collision shape has too.
    float height = 23;
};

/// The zombies that walk. In a mission one stands idle until it is alerted; elsewhere it rises from a portal and comes.
class ParZombie : public ParEnemy {
public:
    /// A player who steps on this ground wakes it. The whole scene, unless the level says otherwise.
    Rect alert_area;
    bool finished_spawning = true;

    /// In a mission: awake. Elsewhere: near enough to hurry.
    bool attacking() const { return attack; }

    void on_create() override;
    void begin_step() override;
    void collide() override;
    void end_step() override;
    void draw(Canvas& canvas) const override;
    void touch(Player& victim) override;

protected:
    explicit ParZombie(const ZombieKind& kind) : kind{kind} {}

    const ZombieKind& kind;
    bool too_close = false;

    const Object& target() const { return *chased; }
    float drawn_angle() const { return static_cast<float>(facing) + wiggle; }
    float drawn_height() const { return kind.height + height_jitter; }

    virtual double spawned_hp() const;
    virtual bool rises_from_portal() const { return true; }
    virtual bool goes_for_supplies() const { return true; }
    /// Whether it waits for this one to get out of its way.
    virtual bool yields_to(const ParZombie& other) const = 0;

    /// In the begin step, before it moves. By default it only notices its death.
    virtual void act();
    /// In the end step, when everything has moved.
    virtual void look_at_target() = 0;

    void walk();

private:
    Handle<const Object> chased;
    Steering steering;
    bool attack = false;
    /// The picture's heading. It follows `direction` over a few frames while walking, since a detour's steps can
    /// swing by 90 degrees from one frame to the next; throws go along `direction` itself.
    Blended facing{*this, 0, Blended::Kind::angle};
    bool walked = false;
    float wiggle = 0;
    float wiggle_dir = 1;
    float height_jitter = 0;  ///< Keeps overlapping zombies from flickering.

    double placed_hp() const;
    void choose_target();
    void wait_for_alert();
    void wake();
};

}  // namespace quorvash
