#pragma once

#include <gmock/gmock.h>

#include "driver/front_end.hpp"
#include "shell/ui/par_button.hpp"

namespace quorvash {

/// A driver whose levels are empty, so that a test sees only what the menus have set up for them.
struct MenuDriver : Driver {
    explicit MenuDriver(Os os = Os::gnu_linux) : Driver{os} {
        for (int index = 0; index < scene_count; ++index) {
            if (is_level(SceneId{index})) stand_ins[SceneId{index}] = {};
        }
    }

    std::string place() { return scene_name(scene().id()); }
    std::string focus() { return focused_button() ? focused_button()->my_text : "nothing"; }

    std::vector<std::string> enabled_labels() {
        std::vector<std::string> labels;
        for (const ParButton& each : scene().all<ParButton>()) {
            if (!each.btn_disabled) labels.push_back(each.my_text);
        }
        return labels;
    }

    MenuDriver& focus_on(ParButton* wanted) {
        if (!wanted) throw std::runtime_error{"no such button in " + place()};
        state().devices.input_mode = InputMode::keys;
        wanted->take_focus();
        return *this;
    }

    /// Activates a button as a player with the keys does.
    MenuDriver& confirm(std::string_view label) {
        focus_on(button(label)).tap(Key::enter);
        return *this;
    }

    SaveFile slot(int number = 1) { return stored(slot_file_name(number)); }
    int times_played(Sound sound) const { return platform.audio.times_played(sound); }
};

}  // namespace quorvash
