#pragma once

#include "shell/ui/par_button_arrowed.hpp"

namespace quorvash {

/// The screen enables it while both players are ready.
class BtnMpStart final : public ParButton {
public:
    void on_create() override;
    void activate() override;
};

/// Cycles player 2 through being a guest and every saved slot but player 1's.
class BtnP2SaveFile final : public ParButtonArrowed {
public:
    void on_create() override;
    void activate() override { cycle(1); }
    void previous_value() override { cycle(-1); }

private:
    std::vector<std::optional<int>> choices{std::nullopt};
    int chosen = 0;

    void cycle(int by);
    void draw_face(Canvas& canvas) const override;
};

}  // namespace quorvash
