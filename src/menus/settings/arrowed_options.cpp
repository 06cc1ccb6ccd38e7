#include "menus/settings/arrowed_options.hpp"

#include "shell/game.hpp"
#include "shell/text/formatting.hpp"

namespace quorvash {
namespace {

constexpr double slowest_turn = 2.5;
constexpr double fastest_turn = 4.5;
constexpr double turn_step = 0.5;

constexpr double volume_step = 0.05;
/// From here, a step down goes round to full volume.
constexpr double nearly_silent = 0.04;

std::string default_mark(double value, const SaveKey& key, Language language) {
    return about(value, key.fallback) ? Text{" (Default)", " (Defecto)"}.in(language) : "";
}

}  // namespace

void BtnOpTurnSpeed::activate() { set(below(speed(), fastest_turn) ? speed() + turn_step : slowest_turn); }

void BtnOpTurnSpeed::previous_value() { set(above(speed(), slowest_turn) ? speed() - turn_step : fastest_turn); }

void BtnOpTurnSpeed::set(double value) {
    speed() = value;
    saves().write_option(save_key::turn_speed, value);
}

std::string BtnOpTurnSpeed::label() const {
    const Language language = state().language;
    return localised({"Turn Speed#", "Rapidez de vuelta#"}) +
           replace_first(format_number(speed(), language), "50", "5") +
           default_mark(speed(), save_key::turn_speed, language);
}

void BtnOpVolume::activate() { set(below(level(), 1) ? level() + volume_step : 0); }

void BtnOpVolume::previous_value() { set(above(level(), nearly_silent) ? level() - volume_step : 1); }

void BtnOpVolume::set(double value) {
    // Millionths, so that no error builds up over the steps, while a level read off the steps keeps its place.
    // A save file may hold any level from 0 to 1, and one off the steps can step past an end: 98 % and up would be
    // 103 %, 4.5 % and down below silence. A volume is a share of full gain, so it stops at the end instead.
    constexpr double grain = 1e6;
    level() = std::clamp(std::round(value * grain) / grain, 0.0, 1.0);
    sounds().apply_volumes();
    saves().write_option(*volume.key, level());
}

std::string BtnOpVolume::label() const {
    return localised(volume.name) + "#" + std::to_string(rounded(level() * 100)) + "%" +
           default_mark(level(), *volume.key, state().language);
}

}  // namespace quorvash
