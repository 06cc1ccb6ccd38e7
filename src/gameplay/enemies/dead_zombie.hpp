#pragma once

#include "content_names.hpp"
#include "gameplay/play_object.hpp"

namespace quorvash {

/// A corpse. It lies for ten seconds and then fades.
class DeadZombie final : public PlayObject {
public:
    explicit DeadZombie(Image picture = Image::spr_dead_zombie) : picture{picture} {}

    void on_create() override;
    void step() override;
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;

private:
    Image picture;
    float lift = 0;
    int frames_to_lie = 300;
    double opacity = 1;
};

}  // namespace quorvash
