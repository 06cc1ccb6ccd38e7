#pragma once

#include "shell/ui/par_button.hpp"

namespace quorvash {

struct ModeChoice {
    Text alone;
    Text coop;
    GameMode game_mode;
    bool survival_mode = false;
};

/// Where a mode goes once its players are ready: to the choice of a level, or to the only one.
SceneId first_scene_of(GameMode game_mode, bool survival_mode);

/// Starts a game mode, alone or in co-op. Survival's buttons are there only once it is unlocked.
class BtnMode final : public ParButton {
public:
    BtnMode(const ModeChoice& mode, bool coop) : mode{mode}, coop{coop} {}

    void on_create() override;
    void activate() override;

private:
    ModeChoice mode;
    bool coop;

    void draw_face(Canvas& canvas) const override;
};

}  // namespace quorvash
