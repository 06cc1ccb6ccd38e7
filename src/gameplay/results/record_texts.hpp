#pragma once

#include "shell/state.hpp"
#include "shell/text/text.hpp"

// What the pause overlay and the results screen both say about a mission.

namespace quorvash {

/// From the middle of a badge to the start of its text.
constexpr float badge_gap = 10;

inline std::string difficulty_line(const State& state) {
    constexpr Text names[difficulty_count]{{"Easy Street", "Calle Facil"},
                                           {"Average Joe", "José Promedio"},
                                           {"Hard Life", "Vida Dura"},
                                           {"The Grinder", "El Molinillo"}};
    return Text{"Difficulty: ", "Dificultad: "}.in(state.language) +
           names[static_cast<int>(state.play.difficulty)].in(state.language);
}

constexpr Text gold_text(bool collected) {
    return collected ? Text{"Golden Skull Collected", "Se recoge la calavera dorada."}
                     : Text{"Golden Skull not Collected", "La calavera dorada no se recoge."};
}

}  // namespace quorvash
