#pragma once

#include "shell/ui/par_button.hpp"

namespace quorvash {

/// One of a row of choices, ticked while it is the one in force.
class ParCheckButton : public ParButton {
public:
    explicit ParCheckButton(Text label) : label{label} {}

    void on_create() override;

private:
    Text label;

    virtual bool ticked() const = 0;
    void draw_face(Canvas& canvas) const override;
};

class BtnDifficulty final : public ParCheckButton {
public:
    BtnDifficulty(Text label, Difficulty difficulty) : ParCheckButton{label}, difficulty{difficulty} {}

    void activate() override;

private:
    Difficulty difficulty;

    bool ticked() const override { return state().play.difficulty == difficulty; }
};

class BtnWeather final : public ParCheckButton {
public:
    /// No weather is "Random".
    BtnWeather(Text label, std::optional<Weather> weather) : ParCheckButton{label}, weather{weather} {}

    void activate() override;

private:
    std::optional<Weather> weather;

    bool ticked() const override { return state().play.weather_selected == weather; }
};

}  // namespace quorvash
