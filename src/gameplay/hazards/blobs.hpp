#pragma once

#include "content_names.hpp"
#include "gameplay/hazards/par_hazard.hpp"

namespace quorvash {

/// Something wet that flies a short way and swells. Unless it is spat, it flies off anywhere.
class Blob : public ParHazard {
public:
    void spit(float heading);

    void on_create() override;
    void step() override;
    void collide() override;
    void draw(Canvas& canvas) const override;

protected:
    explicit Blob(Image picture) : picture{picture} {}

private:
    Image picture;
    Timer life{*this, [this] { destroy(); }, Timer::Clock::play};
};

class Blood final : public Blob {
public:
    explicit Blood(double my_damage = 0.8) : Blob{Image::spr_blood}, my_damage{my_damage} {}

    void touch(Player& victim) override;

private:
    double my_damage;
};

class Web final : public Blob {
public:
    Web() : Blob{Image::spr_web} {}

    void touch(Player& victim) override;
};

}  // namespace quorvash
