#pragma once

#include "gameplay/play_object.hpp"

namespace quorvash {

/// Something that floats upright in the view until a player walks into it.
class Pickup : public PlayObject {
public:
    void on_create() override;
    void collide() override;
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;

protected:
    explicit Pickup(Image picture) : picture{picture} {}

    /// The pickup is destroyed afterwards.
    virtual void on_taken(Player& taker) = 0;

    float opacity = 1;

private:
    Image picture;
};

}  // namespace quorvash
