#pragma once

#include "driver/driver.hpp"
#include "shell/screen_shape.hpp"
#include "shell/ui/btn_back.hpp"
#include "shell/ui/par_button_arrowed.hpp"
#include "shell/ui/par_title.hpp"

namespace quorvash {

/// Counts its activations, and leads nowhere unless a test takes it there.
class CountingButton final : public ParButton {
public:
    explicit CountingButton(std::string label, std::optional<SceneId> room = {}, std::optional<GameMode> mode = {}) {
        my_text = std::move(label);
        my_room = room;
        my_game_mode = mode;
    }

    int activations = 0;

    void activate() override { ++activations; }
};

/// The shell alone: each menu is a frame and a Back button, and each level is empty.
class BareGame : public Driver {
public:
    explicit BareGame(Os os = Os::gnu_linux) : Driver{os} {
        for (int index = static_cast<int>(SceneId::language); index < scene_count; ++index) {
            Layout& layout = stand_ins[SceneId{index}];
            if (is_level(SceneId{index})) continue;
            layout.place<ParTitle>();
            layout.place<BtnBack>({design_width / 2, 0});
        }
    }

    /// Call it before the scene is entered.
    Placement& add_button(SceneId scene, std::string label, Vec2 at) {
        return stand_ins[scene].place<CountingButton>(at, label);
    }

    int activations(std::string_view label) { return dynamic_cast<CountingButton&>(*button(label)).activations; }
    /// The label of the focused button; empty when there is none.
    std::string focus() { return focused_button() ? focused_button()->my_text : ""; }
};

}  // namespace quorvash
