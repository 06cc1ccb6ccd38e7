#pragma once

#include "gameplay/play_object.hpp"

namespace quorvash {

/// A portal. All of them keep one beat, and on it those in range of a player bring forth zombies together.
class Spawner final : public PlayObject {
public:
    void on_create() override;
    void step() override;
    void end_step() override { visible_if_close(); }
    void draw(Canvas& canvas) const override;

private:
    int beat = 0;  ///< Only the oldest portal's is used.

    void count_beat();
    void spawn();
};

}  // namespace quorvash
