/*
 * Draws the tick-box buttons for difficulty and weather. Pressing one only writes to the shared
 * play state; the ticks follow from it, as each button compares its own value with that state when
 * drawn.
 */
#include "menus/levels/check_buttons.hpp"

#include "engine/graphics/canvas.hpp"
#include "shell/saves/save_store.hpp"

namespace quorvash {

void ParCheckButton::on_create() {
    ParButton::on_create();
    my_text = localised(label);
}

void ParCheckButton::draw_face(Canvas& canvas) const {
    constexpr Vec2 beside_the_check{-34, 0};
    TextStyle style = label_style();
    style.align = Align::left;
    canvas.text(my_text, position() + beside_the_check, style);
    button_draw_check(canvas, ticked());
}

void BtnDifficulty::activate() {
    state().play.difficulty = difficulty;
    saves().write_option(save_key::difficulty, static_cast<int>(difficulty));
}

void BtnWeather::activate() {
    state().play.weather_selected = weather;
    // "Random" has no weather to set, so the current one stays.
    if (weather) state().play.weather = *weather;
}

}  // namespace quorvash
