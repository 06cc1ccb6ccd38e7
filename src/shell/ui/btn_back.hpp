#pragma once

#include "shell/ui/par_button.hpp"

namespace quorvash {

/// The bottom button of a screen: Back, the title's Quit, the results' Exit.
class BtnBack final : public ParButton {
public:
    void on_create() override;
    void on_scene_start() override;
    void step() override;
    void activate() override;

private:
    SceneId way_back() const;
};

}  // namespace quorvash
