#pragma once

#include "gameplay/play_object.hpp"

namespace quorvash {

/// A place where power-ups appear. All of them race, each after a random wait, and the first to finish makes one.
class PickupSpawner final : public PlayObject {
public:
    void on_create() override;

    void restart();

private:
    Timer wait{*this, &PickupSpawner::on_waited, Timer::Clock::play};
    Timer countdown{*this, &PickupSpawner::on_counted_down, Timer::Clock::play};

    void on_waited();
    void on_counted_down();
};

}  // namespace quorvash
