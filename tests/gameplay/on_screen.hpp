#pragma once

#include <gmock/gmock.h>

#include "driver/arena.hpp"
#include "gameplay/pause/pause_overlay.hpp"

namespace quorvash {

/// The box of the letters of a text that the last picture drew in that font, letter for letter, at any size.
inline std::optional<Rect> box_of(Driver& driver, std::string_view text, Font font) {
    RecordingRenderer sample;
    Canvas{sample, game_data().content, 0}.text(text, {}, {.font = font});
    for (const auto& drawn : driver.platform.renderer.draws_with(font)) {
        if (std::ranges::equal(drawn.triangles, sample.draws[0].triangles, {}, &Vertex::uv, &Vertex::uv))
            return drawn.bounds();
    }
    return std::nullopt;
}

/// Whether one of the texts on the screen is this one, letter for letter.
inline bool shows(Driver& driver, std::string_view text) {
    driver.draw();
    return std::ranges::any_of(std::array{Font::fnt_header, Font::fnt_header_2, Font::fnt_text},
                               [&](Font font) { return box_of(driver, text, font).has_value(); });
}

/// The labels of the buttons that can be pressed, from the top.
inline std::vector<std::string> buttons(Driver& driver) {
    std::vector<std::string> labels;
    for (const ParButton& button : driver.scene().all<ParButton>()) {
        if (!button.btn_disabled) labels.push_back(button.my_text);
    }
    return labels;
}

inline std::string focus(Driver& driver) {
    return driver.focused_button() ? driver.focused_button()->my_text : "nothing";
}

/// Also lets the screen settle.
[[nodiscard]] inline bool reaches_results(Driver& driver, int most_frames) {
    if (!driver.run_until([&] { return driver.scene().id() == SceneId::gameover; }, most_frames)) return false;
    driver.run(5);
    return true;
}

}  // namespace quorvash
