/*
 * Declares the settings whose value can be stepped both ways: the turn speed, and one volume
 * button class that serves three volumes through a table.
 */
#pragma once

#include "menus/settings/option_button.hpp"
#include "shell/saves/save_keys.hpp"
#include "shell/ui/par_button_arrowed.hpp"

namespace quorvash {

class BtnOpTurnSpeed final : public OptionButton<ParButtonArrowed> {
public:
    void activate() override;
    void previous_value() override;

private:
    // A reference into the shared options, so the button keeps no copy that could fall behind.
    double& speed() const { return state().options.turning.turn_speed; }
    void set(double value);
    std::string label() const override;
};

struct Volume {
    Text name;
    // Names a member of Options, not a live object, which lets the table below be constexpr.
    double Options::*level;
    const SaveKey* key;
};

// The settings screen creates its volume buttons in this order.
inline constexpr Volume volumes[]{
    {{"Effects Volume", "Volumen de efectos"}, &Options::effects_volume, &save_key::effects_volume},
    {{"Music Volume", "Volumen de música"}, &Options::music_volume, &save_key::music_volume},
    {{"Voice Volume", "Volumen de voz"}, &Options::voice_volume, &save_key::voice_volume},
};

class BtnOpVolume final : public OptionButton<ParButtonArrowed> {
public:
    explicit BtnOpVolume(const Volume& volume) : volume{volume} {}

    void activate() override;
    void previous_value() override;

private:
    Volume volume;

    double& level() const { return state().options.*volume.level; }
    void set(double value);
    std::string label() const override;
};

}  // namespace quorvash
